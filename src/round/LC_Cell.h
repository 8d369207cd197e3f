// One cell of a card on the round screen: its number, the object lying on it, the daub mark in
// the round's skin and the bingo mark. The player's tap daubs it when its number has been
// called; the round's rules pay what the daub earns. The cell's record (number, object, daub
// and bingo flags) lives in the engine's card; the view only reads and sets it there.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Math.h"
#include "runtime/core/Sequence.h"
#include "tables/ObjectType.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace bingo {

struct Cell;

class LC_Cell : public rt::Behaviour {
  public:
    // Reads the card's record of this cell and shows it.
    void FillWithData(int32_t cardIndex);
    // Shows or hides the daub mark; outside the middle column and row the number shows
    // exactly while the mark does not.
    void SetSkinShow(bool bShow);
    // Shows the bingo mark once the cell belongs to a completed line.
    void FreshBingoStatus();
    // Shows the object a powerup put on the cell.
    void FreshObjectStatus();
    // The player's tap.
    void OnClick();
    // The automatic daub of an unwatched card: a called number is daubed, others are skipped.
    void OnAutoClick();
    // A free daub (powerups, the rocket): whether or not the number was called.
    void OnForceClick();

    // Opening flights, from startPos (world) to the cell; each finished (or skipped) flight
    // calls onDone.
    void StartFly(rt::Vec3 startPos, const std::function<void()>& onDone);
    // Flies in the icon of a powerup just placed here (once).
    void StartFlyPowerups(rt::Vec3 startPos);

    // The record of this cell on its card, or nullptr.
    Cell* Record() const;
    // The daub mark and the bingo mark are showing.
    bool SkinShown() const;
    bool BingoShown() const;

    int32_t m_col = 0;
    int32_t m_row = 0;
    rt::Ref<rt::Text> m_numberText;
    rt::Ref<rt::Image> m_object;
    rt::Ref<rt::Image> m_skin;
    rt::Ref<rt::Image> m_bingo;

  private:
    void AreRightCell(Cell& cellData);
    void GotClickAward(ObjectType objType);
    void AfterLighten();
    void FlyIconToEgg(rt::Image& icon);
    void FloatIconAway(rt::Image& icon);
    // The lighten stamp on a mark; `done` runs at its end when given.
    static rt::Sequence Sequence_Lighten(rt::Image& image, std::function<void()> done);
    // The object's picture, made at the icon's own size.
    void SetObjectPicture(ObjectType type);
    // The icon's flight in from startPos; onDone at its end.
    void FlyIconIn(rt::Image& icon, rt::Vec3 startPos, std::function<void()> onDone);

    int32_t m_cardIndex = -1;
};

}  // namespace bingo
