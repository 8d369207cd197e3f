// The screen helper every panel uses: resource path builders, award flights and rising texts,
// small tween sequences, the senders that open the award and notice dialogs, and general
// utilities. The game-rule lookups come from UT_HelperRules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/KeyValuesUpdate.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Math.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Sequence.h"
#include "shell/UIPanelType.h"
#include "tables/ObjectType.h"

namespace rt {
class Behaviour;
class GameObject;
class Graphic;
class Image;
class RawImage;
class Text;
struct Sprite;
}  // namespace rt

namespace bingo {

class UT_Helper : public UT_HelperRules {
  public:
    // ---- Pictures ---------------------------------------------------------------------------

    // Sets the picture at the path (cached) and, if asked, the picture's own size.
    static void ChangeSpriteOfImage(rt::Image* img, const std::string& path,
                                    bool setNativeSize = false);
    // The same for a texture image.
    static void ChangeSpriteOfRawImage(rt::RawImage* img, const std::string& path,
                                       bool setNativeSize = false);
    // Switches a graphic to the grey look (items not available), unless it already has it.
    static void SetGrayShader(rt::Graphic* img);
    // Switches a grey graphic back to its normal look.
    static void SetGrayShaderToDefault(rt::Graphic* img);

    // ---- Custom head pictures ---------------------------------------------------------------

    // The cached picture of an uploaded head ("avater_3.png"), or nullptr.
    static std::shared_ptr<rt::Sprite> GetCustomAvater(const std::string& name);
    // Adds or replaces a cached head picture.
    static void SetCustomAvater(const std::string& name, std::shared_ptr<rt::Sprite> picture);

    // ---- Resource paths and names -----------------------------------------------------------

    // The picture of a cell object, kinds EXP..Gift; empty for any other kind.
    static std::string GetPathOfObject(ObjectType objType);
    // The currency icon: coin for Coin, chips for Chips and Keys; empty otherwise.
    static std::string GetPathOfIcon(ObjectType objType);
    // The powerup paper of kinds None..DoublePayout; empty otherwise.
    static std::string GetPathOfPowerupsPaper(ObjectType objType);
    // The daub skin picture; empty for a negative id.
    static std::string GetPathOfSkin(int32_t skinData);
    // The round background of a stage.
    static std::string GetPathOfStageBg(int32_t stageIndex);
    // The file name of an uploaded head picture, "avater_<index>.png".
    static std::string GetCustomHeadImgName(int32_t index);
    // The spoken call of a ball, "b7" .. "o75"; empty outside 1..75.
    static std::string GetAudioNameOfHatchBall(int32_t number);

    // ---- Number texts ------------------------------------------------------------------------

    // A price in dollars with two decimals ("${0:N2}": 99.99 shows $99.99).
    static std::string FormatDollars(float price);
    // An amount in thousands with a "k" ("{0}k" of amount / 1000: 7500 shows 7.5k).
    static std::string FormatKilo(int32_t amount);

    // ---- Award flights and rising texts -------------------------------------------------------

    // A rising text "Prefabs/RiseText" under the parent, showing content; it removes itself.
    static rt::GameObject* AddRiseText(rt::GameObject* parent, const std::string& content);
    // A rising key with its number "Prefabs/RiseKeyWithNum"; it removes itself.
    static rt::GameObject* AddRiseKeyWithNum(rt::GameObject* parent, const std::string& content);
    // After delay seconds, flies an award icon from the parent's origin to the world position
    // aimPos over 0.8 s, shrinking it to 0.2, then removes it. Run it on a component of the
    // caller; the icon finishes its flight even if the caller goes away.
    static rt::Routine StartFly(rt::GameObject& parent, ObjectType type, rt::Vec3 aimPos,
                                double delay);
    // The same, jumping (height 90) to the local position aimLocalPos.
    static rt::Routine StartLocalFly(rt::GameObject& parent, ObjectType type, rt::Vec3 aimLocalPos,
                                     double delay);

    // ---- Small tween sequences -----------------------------------------------------------------

    // The tap bounce of a text: squash, blink, stretch, settle (0.29 s), then onComplete.
    static rt::Sequence Sequence_Click(rt::Text* text, std::function<void()> onComplete = {});
    // The swell of a changed number (0.15 s), then onComplete; nothing without a text.
    static rt::Sequence Sequence_NumberChange(rt::Text* text,
                                              std::function<void()> onComplete = {});

    // ---- Dialog senders: each pushes its panel first, so its listener hears the fill; one
    // sent while the kind's panel is open or still sliding away follows it with a panel of its
    // own ------------------------------------------------------------------------------------

    static void ShowMsgBox(const std::string& info);
    static void ShowUpgrade(int32_t oldLevel, int32_t newLevel);
    static void ShowAwardRank();
    static void ShowAwardTask(int32_t taskType, int32_t taskId);
    static void ShowAwardJackpot(uint64_t award);
    static void ShowAwardPuzzles(uint64_t award);
    // Wraps the key and content and sends them through the message centre.
    static void SendMessage(const std::string& strMsgType, const std::string& strSmallClassType,
                            MessageValue objMsgContent);

    // ---- General utilities ------------------------------------------------------------------

    // An amount with thousands separators, as "{0:N0}" shows it: 1234567 is "1,234,567".
    static std::string FormatThousands(uint64_t value);

    // Sets the object's own active flag when it differs from value, or always when forced.
    static void SetActive(rt::GameObject* go, bool value, bool force = false);
    // A routine that waits delaySeconds of game time and then runs the action.
    static rt::Routine DelayToInvokeDo(std::function<void()> action, double delaySeconds);
    // Starts that routine on owner, so it is dropped with owner's object.
    static rt::RoutineHandle DelayToInvokeDo(rt::Behaviour& owner, std::function<void()> action,
                                             double delaySeconds);
    // Releases what can be released of unused resources.
    static void ClearMemory();

  private:
    // Pushes the panel of the kind and sends it its content.
    static void ShowFilled(UIPanelType type, const char* msgType, const char* key,
                           MessageValue content);
    static rt::Routine FlyRoutine(rt::ObjectHandle parent, ObjectType type, rt::Vec3 aim,
                                  double delay, bool jumpLocal);
};

}  // namespace bingo
