// One powerup paper of the powerups screen: the kind's picture with its name, and a corner
// flag for the rare and the super kinds.
#pragma once

#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "tables/ObjectType.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace bingo {

class PowerupsItem : public rt::Behaviour {
  public:
    // Shows the kind (None: the paper's back).
    void FillContent(ObjectType type);
    ObjectType Content() const { return type_; }

    // The words on a paper's name plate ("Double XP"); empty for None.
    static std::string PowerupName(ObjectType type);
    static bool IsRare(ObjectType type);
    static bool IsSuper(ObjectType type);

    // ---- the layout (wired by the template) --------------------------------------------------
    rt::Ref<rt::Image> uiImgCard;
    rt::Ref<rt::Text> uiTextName;
    rt::ObjectHandle uiGmObjRare;
    rt::ObjectHandle uiGmObjSuper;

  private:
    ObjectType type_ = ObjectType::None;
};

}  // namespace bingo
