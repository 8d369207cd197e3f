/*
 * Turns a powerup kind into what its paper shows: FillContent remembers the kind, swaps the
 * picture and the name, and lights the corner flag of the kind's group. The two group tests share
 * no kind, so at most one flag is on.
 */
#include "round/PowerupsItem.h"

#include <array>

#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/UT_Helper.h"

namespace bingo {

bool PowerupsItem::IsRare(ObjectType type) {
    return type == ObjectType::NumberMore || type == ObjectType::DoubleXp ||
           type == ObjectType::LightenOneCell;
}

bool PowerupsItem::IsSuper(ObjectType type) {
    return type == ObjectType::DirectBingo || type == ObjectType::LightenTwoCell ||
           type == ObjectType::DoublePayout;
}

std::string PowerupsItem::PowerupName(ObjectType type) {
    // The enum's number is the index, so the order must follow ObjectType; a number past the table
    // gives an empty name.
    static constexpr std::array<const char*, 10> kNames = {
        "",          "XP",          "Coins",  "Chips",        "+2 Balls",
        "Double XP", "1 Free Daub", "Bingo!", "2 Free Daubs", "Double Pay"};
    const auto kind = static_cast<size_t>(type);
    return kind < kNames.size() ? kNames[kind] : "";
}

void PowerupsItem::FillContent(ObjectType type) {
    type_ = type;
    UT_Helper::ChangeSpriteOfImage(uiImgCard.Get(), UT_Helper::GetPathOfPowerupsPaper(type));
    if (rt::Text* name = uiTextName.Get()) name->SetText(PowerupName(type));
    UT_Helper::SetActive(uiGmObjRare.Get(), IsRare(type));
    UT_Helper::SetActive(uiGmObjSuper.Get(), IsSuper(type));
}

}  // namespace bingo
