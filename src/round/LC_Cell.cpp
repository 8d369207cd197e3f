/*
 * Shows one cell's record and turns taps, automatic daubs and free daubs into changes of that
 * record. The three click paths differ only in their checks; they share AreRightCell, which starts
 * the stamp on the mark and has the round's rules settle the daub, and afterwards they ask the
 * round to look for new bingos. The rules run at once, while the object's icon leaves only when
 * the stamp ends. FillWithData must come first, since it sets the card index through which the
 * record is found. Callbacks that outlive a call hold references, handles or indexes and look
 * their target up again.
 */
#include "round/LC_Cell.h"

#include <string>

#include "common/Debuger.h"
#include "common/MessageCenter.h"
#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "engine/RoundRules.h"
#include "record/RecordManager.h"
#include "round/GamePanelStatics.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UITweens.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"
#include "tables/RandTools.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

constexpr rt::Color kOpaqueWhite{1, 1, 1, 1};
constexpr rt::Color kClear{1, 1, 1, 0};
constexpr float kFlyStartScale = 1.1f;
constexpr float kFloatAwayHeight = 100;

void PlaySound(const char* name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayEffect(name);
}

// The kinds whose icon a freshly filled cell shows; powerups appear only once placed.
bool ShowsIconWhenFilled(ObjectType type) {
    switch (type) {
        case ObjectType::EXP:
        case ObjectType::Coin:
        case ObjectType::Chips:
        case ObjectType::Puzzles:
        case ObjectType::Box:
        case ObjectType::Gift:
            return true;
        default:
            return false;
    }
}

const char* DaubSound(ObjectType type) {
    switch (type) {
        case ObjectType::EXP:
            return SysDefine::Audio_DaubXp;
        case ObjectType::Coin:
            return SysDefine::Audio_DaubCoin;
        case ObjectType::NumberMore:
            return SysDefine::Audio_ExtraBall;
        case ObjectType::Box:
            return SysDefine::Audio_DaubChest;
        default:
            return SysDefine::Audio_DaubNormal;
    }
}

void SetActive(const rt::Ref<rt::Image>& image, bool active) {
    if (rt::Image* found = image.Get()) UT_Helper::SetActive(&found->GetGameObject(), active);
}

// Pictures on a cell are made at the size the cell shows them; a missing one keeps the old.
void SetPictureAtSize(rt::Image& image, const std::string& path) {
    rt::Engine* engine = rt::Engine::Current();
    if (!engine || path.empty()) return;
    const rt::Vec2 size = image.GetGameObject().Transform().Size();
    if (auto sprite = engine->GetResources().LoadSprite(path, size)) image.SetSprite(sprite);
}

// Tests the image's own active flag only, whatever the state of its parents.
bool IsShown(const rt::Ref<rt::Image>& image) {
    const rt::Image* found = image.Get();
    return found && found->GetGameObject().ActiveSelf();
}

}  // namespace

Cell* LC_Cell::Record() const {
    // The index is -1 until the first successful fill, so until then clicks, refreshes and flights
    // find no record and do nothing.
    if (m_cardIndex < 0) return nullptr;
    GameManager& round = GameManager::Instance();
    if (!round.IsValidCardIndex(m_cardIndex)) return nullptr;
    return round.m_cardList[static_cast<size_t>(m_cardIndex)].GetCell(m_col, m_row);
}

bool LC_Cell::SkinShown() const {
    return IsShown(m_skin);
}

bool LC_Cell::BingoShown() const {
    return IsShown(m_bingo);
}

// ---- filling ------------------------------------------------------------------------------------

void LC_Cell::FillWithData(int32_t cardIndex) {
    GameManager& round = GameManager::Instance();
    // Looked up with the argument, as m_cardIndex is not set yet. If there is no record, the cell
    // keeps its former card and looks.
    Cell* cellData = round.GetCellData(cardIndex, m_col, m_row);
    if (!cellData) {
        Debuger::LogError("error:FreshWithData,GetCellData null:" + std::to_string(m_col) + "," +
                          std::to_string(m_row));
        return;
    }
    m_cardIndex = cardIndex;
    // An id of 0 is only logged; the fill goes on and the cell shows "0".
    if (cellData->CellId == 0) {
        Debuger::LogError("cellData.CellId" + std::to_string(cellData->CellId));
    }
    if (rt::Text* text = m_numberText.Get()) text->SetText(std::to_string(cellData->CellId));

    if (m_object.Get()) {
        // A powerup's icon stays hidden here until FreshObjectStatus shows it.
        const bool showIcon = ShowsIconWhenFilled(cellData->ObjType);
        if (showIcon) SetObjectPicture(cellData->ObjType);
        SetActive(m_object, showIcon);
    }
    if (rt::Image* skin = m_skin.Get()) {
        SetPictureAtSize(*skin, UT_Helper::GetPathOfSkin(round.SkinIndex));
        SetSkinShow(cellData->Lighten);
    }
    // FreshBingoStatus skips a mark that is already showing, so it has to be hidden here for the
    // stamp to play again after a refill.
    SetActive(m_bingo, false);
}

void LC_Cell::SetObjectPicture(ObjectType type) {
    if (rt::Image* icon = m_object.Get()) SetPictureAtSize(*icon, UT_Helper::GetPathOfObject(type));
}

// Nine of the 25 cells lie in the middle column or row. Column 2, row 4 keeps its number when
// marked, while column 1, row 3 hides it.
void LC_Cell::SetSkinShow(bool bShow) {
    SetActive(m_skin, bShow);
    // The middle column and row keep their numbers under the mark.
    if (m_col != 2 && m_row != 2) {
        if (rt::Text* text = m_numberText.Get()) {
            UT_Helper::SetActive(&text->GetGameObject(), !bShow);
        }
    }
}

void LC_Cell::FreshBingoStatus() {
    const Cell* cellData = Record();
    rt::Image* mark = m_bingo.Get();
    // The test for an active mark makes the stamp play once, however often the card is refreshed.
    if (!cellData || !cellData->Bingo || !mark || mark->GetGameObject().ActiveSelf()) return;
    // Hidden directly and not through SetSkinShow(false), which would bring the number back under
    // the bingo mark.
    SetActive(m_skin, false);
    mark->GetGameObject().SetActive(true);
    Sequence_Lighten(*mark, {});
}

void LC_Cell::FreshObjectStatus() {
    const Cell* cellData = Record();
    // Shows an object of whatever kind, unlike the fill. With no object the icon is left as it is.
    if (!cellData || cellData->ObjType == ObjectType::None || !m_object.Get()) return;
    SetObjectPicture(cellData->ObjType);
    SetActive(m_object, true);
}

// ---- daubing ------------------------------------------------------------------------------------

void LC_Cell::OnClick() {
    Debuger::Log("LC_Cell OnClick " + std::to_string(m_col) + "," + std::to_string(m_row));
    Cell* cellData = Record();
    if (!cellData || cellData->Lighten) return;
    GameManager& round = GameManager::Instance();
    if (round.IsLockBingoLimit(m_cardIndex)) return;
    // A tap on an uncalled number leaves the record alone and only plays the wrong sound and
    // shakes up the number's view.
    if (round.IsExistBall(cellData->CellId)) {
        AreRightCell(*cellData);
    } else {
        PlaySound(SysDefine::Audio_DaubWrong);
        UT_Helper::Sequence_Click(m_numberText.Get());
    }
    round.CheckNewBingo(m_cardIndex);
}

void LC_Cell::OnAutoClick() {
    Cell* cellData = Record();
    if (!cellData || cellData->Lighten) return;
    GameManager& round = GameManager::Instance();
    if (round.IsLockBingoLimit(m_cardIndex) || !round.IsExistBall(cellData->CellId)) return;
    AreRightCell(*cellData);
    round.CheckNewBingo(m_cardIndex);
}

// Neither the called numbers nor the card's bingo limit are consulted here; only a cell that is
// already daubed is refused.
void LC_Cell::OnForceClick() {
    Cell* cellData = Record();
    if (!cellData || cellData->Lighten) return;
    AreRightCell(*cellData);
    GameManager::Instance().CheckNewBingo(m_cardIndex);
}

void LC_Cell::AreRightCell(Cell& cellData) {
    PlaySound(DaubSound(cellData.ObjType));
    if (rt::Image* skin = m_skin.Get()) {
        SetSkinShow(true);
        // The stamp animates the alpha alone, so a colour left from earlier has to be reset first.
        skin->SetColor(kOpaqueWhite);
        // The cell may be gone when the stamp ends, so the callback holds a reference and tests
        // it.
        Sequence_Lighten(*skin, [self = rt::Ref<LC_Cell>(this)] {
            if (LC_Cell* cell = self.Get()) cell->AfterLighten();
        });
    }
    // Copied because RightDaub receives the record by non-const reference and could change it
    // before the award text is chosen.
    const ObjectType kind = cellData.ObjType;
    // Runs outside the skin test and without waiting for the stamp, so what the daub pays does not
    // depend on any picture or animation.
    RoundRules::RightDaub(GameManager::Instance(), RecordManager::Instance().GetCashAsset(),
                          m_cardIndex, cellData);
    GotClickAward(kind);
}

void LC_Cell::GotClickAward(ObjectType objType) {
    // What the daub pays is the round's rule; the cell shows the experience it brought.
    if (objType == ObjectType::EXP) {
        UT_Helper::AddRiseText(&GetGameObject(), "EXP +" + std::to_string(SysDefine::ExpPerCell));
    }
}

rt::Sequence LC_Cell::Sequence_Lighten(rt::Image& image, std::function<void()> done) {
    // The mark shrinks to 0.6, stretches to 1.4 in height and settles at 1, while its alpha dips
    // to 0.8 and returns to 1. It takes about 0.3 s.
    rt::RectTransform& transform = image.GetGameObject().Transform();
    rt::Sequence sequence = rt::CreateSequence(image.GetGameObject());
    sequence.Append(rt::DOScale(transform, rt::Vec3{0.6f, 0.6f, 1}, 0.05f))
        .Join(rt::DOFade(image, 0.8f, 0.04f))
        .Insert(0.04f, rt::DOFade(image, 1, 0.05f))
        .Append(rt::DOScale(transform, rt::Vec3{1, 1.4f, 1}, 0.1f))
        .Append(rt::DOScale(transform, rt::Vec3{1, 1, 1}, 0.05f))
        .Append(rt::DOFade(image, 1, 0.1f));
    if (done) sequence.OnComplete(std::move(done));
    return sequence;
}

void LC_Cell::AfterLighten() {
    // This text rises for any kind of object. A cell holding EXP therefore raises two: ExpPerCell
    // at the daub and this one when the stamp ends.
    UT_Helper::AddRiseText(&GetGameObject(), "EXP +" + std::to_string(SysDefine::ExpOfNormalCell));
    // The record is read anew, so the object's kind at the end of the stamp decides what the icon
    // does.
    const Cell* cellData = Record();
    rt::Image* icon = m_object.Get();
    if (!cellData || !icon || cellData->ObjType == ObjectType::None) return;
    // The icon may be hidden, as with an unplaced powerup, or half transparent, as FlyIconIn
    // leaves it at an alpha of 0.5. Both are undone before it departs.
    icon->GetGameObject().SetActive(true);
    icon->SetColor(kOpaqueWhite);
    if (cellData->ObjType == ObjectType::Coin || cellData->ObjType == ObjectType::Chips) {
        FlyIconToEgg(*icon);
    } else {
        FloatIconAway(*icon);
    }
}

void LC_Cell::FlyIconToEgg(rt::Image& icon) {
    rt::GameObject& object = icon.GetGameObject();
    // Must be read before the icon changes parent, or the fly layer would be taken for its home.
    rt::GameObject* home = object.Parent();
    // The icon leaves the card, so it crosses the screen above everything else and comes back
    // to its cell, unseen, once it has landed.
    if (rt::GameObject* layer = GamePanelStatics::Get().flyLayer.Get()) {
        object.SetParent(layer, true);
    }
    // An opening flight may still be moving and fading the same icon and would pull against the
    // new one.
    rt::KillTweensOf(object);
    rt::RectTransform& transform = object.Transform();
    // The callback runs about 1.3 s later (1 s of flight, 0.3 s of fading), when the cell or the
    // icon may no longer exist, so no plain pointer is kept.
    const rt::ObjectHandle homeHandle = home ? home->Handle() : rt::ObjectHandle{};
    rt::Ref<rt::Image> iconRef(&icon);
    rt::CreateSequence(object)
        .Append(
            rt::DOMove(transform, GamePanelStatics::Get().m_eggPos, 1).SetEase(rt::Ease::OutCirc))
        .Append(rt::DOFade(icon, 0, 0.3f).SetEase(rt::Ease::Linear))
        .OnComplete([iconRef, homeHandle] {
            rt::Image* landed = iconRef.Get();
            // Without the icon no message is sent either. If only the home cell is gone, the
            // message still goes out and the icon stays where it landed.
            if (!landed) return;
            landed->SetColor(kClear);
            if (rt::GameObject* cell = homeHandle.Get()) {
                landed->GetGameObject().SetParent(cell);
                // The cell's local origin is the icon's resting place, the same point at which
                // FlyIconIn ends.
                landed->GetGameObject().Transform().SetLocalPosition({0, 0, 0});
            }
            MessageCenter::SendMessage(
                SysDefine::MsgType_GoldenEggGotAward,
                KeyValuesUpdate(SysDefine::MsgInfo_GoldenEggGotAward_Coin, std::string()));
        });
}

void LC_Cell::FloatIconAway(rt::Image& icon) {
    rt::GameObject& object = icon.GetGameObject();
    rt::KillTweensOf(object);
    rt::RectTransform& transform = object.Transform();
    rt::Ref<rt::Image> iconRef(&icon);
    // Rise and fade are separate tweens that run side by side for 1 s. The icon ends clear and 100
    // units above its start, still active; a later FlyIconIn sets its position, scale and colour
    // again.
    rt::DOLocalMoveY(transform, transform.LocalPosition().y + kFloatAwayHeight, 1)
        .SetEase(rt::Ease::Linear);
    rt::DOFade(icon, 0, 1).SetEase(rt::Ease::Linear).OnComplete([iconRef] {
        if (rt::Image* faded = iconRef.Get()) faded->SetColor(kClear);
    });
}

// ---- flights ------------------------------------------------------------------------------------

void LC_Cell::FlyIconIn(rt::Image& icon, rt::Vec3 startPos, std::function<void()> onDone) {
    rt::GameObject& object = icon.GetGameObject();
    // Ends a daub's or an earlier flight's tweens, which would otherwise fight over position and
    // alpha.
    rt::KillTweensOf(object);
    rt::RectTransform& transform = object.Transform();
    // The random part lets the icons of a card land at different moments. A draw of 3 gives a
    // flight of 0.3 + 0.4 = 0.7 s, and 2.1 s for the sequence with its pause, scaling and two
    // fades.
    const int32_t a = RandTools::Range(0, 7);
    // The start is a world position but the flight ends at local 0, so the icon finds its own cell
    // wherever the card lies.
    transform.SetPosition(startPos);
    transform.SetLocalScale({kFlyStartScale, kFlyStartScale, 1});
    icon.SetColor(kOpaqueWhite);
    rt::Sequence sequence = rt::CreateSequence(object);
    sequence.AppendInterval(0.2f)
        .Append(rt::DOLocalMove(transform, {0, 0, 0}, static_cast<float>(a) / 10 + 0.4f)
                    .SetEase(rt::Ease::OutCirc))
        .Append(rt::DOScale(transform, 1.0f, 0.2f))
        .Append(rt::DOFade(icon, 0.6f, 0.5f).SetEase(rt::Ease::OutQuad))
        .Append(rt::DOFade(icon, 0.5f, 0.5f).SetEase(rt::Ease::Linear));
    if (onDone) sequence.OnComplete(std::move(onDone));
}

// The number of onDone calls varies by cell: none without a record or when it is empty and
// undaubed, one for an object or a daub, two for both. A caller that waits for the flights has to
// count them in this way.
void LC_Cell::StartFly(rt::Vec3 startPos, const std::function<void()>& onDone) {
    const Cell* cellData = Record();
    if (!cellData) return;
    if (cellData->ObjType != ObjectType::None) {
        if (rt::Image* icon = m_object.Get()) {
            FlyIconIn(*icon, startPos, onDone);
        } else if (onDone) {
            // A cell without an icon has nothing to fly, but the opening must not wait for it.
            onDone();
        }
    }
    if (cellData->Lighten) {
        if (rt::Image* skin = m_skin.Get()) {
            rt::GameObject& object = skin->GetGameObject();
            rt::RectTransform& transform = object.Transform();
            // Drawn separately from the icon's time, so mark and icon may land apart: a draw of 3
            // gives 0.5 s here.
            const int32_t a = RandTools::Range(0, 6);
            transform.SetPosition(startPos);
            transform.SetLocalScale({kFlyStartScale, kFlyStartScale, 1});
            skin->SetColor(kOpaqueWhite);
            rt::Sequence sequence = rt::CreateSequence(object);
            sequence.AppendInterval(0.2f)
                .Append(rt::DOLocalMove(transform, {0, 0, 0}, static_cast<float>(a) / 10 + 0.2f)
                            .SetEase(rt::Ease::OutCirc))
                .Append(rt::DOScale(transform, 1.0f, 0.2f));
            if (onDone) sequence.OnComplete(onDone);
        } else if (onDone) {
            onDone();
        }
    }
}

void LC_Cell::StartFlyPowerups(rt::Vec3 startPos) {
    Cell* cellData = Record();
    rt::Image* icon = m_object.Get();
    // A positive ObjId marks a powerup that has not flown in yet. The icon must already have been
    // shown by FreshObjectStatus, as the flight does not activate it.
    if (!cellData || cellData->ObjType == ObjectType::None || cellData->ObjId <= 0 || !icon) return;
    Debuger::Log("fly powerups" + std::to_string(m_col) + "," + std::to_string(m_row));
    // Plain numbers are captured so that the callback needs neither this view nor a kept record
    // pointer.
    const int32_t cardIndex = m_cardIndex;
    const int32_t col = m_col;
    const int32_t row = m_row;
    FlyIconIn(*icon, startPos, [cardIndex, col, row] {
        if (Cell* placed = GameManager::Instance().GetCellData(cardIndex, col, row)) {
            // Cleared on landing, not at the start, so later calls skip this cell while a call
            // made during the flight starts it over.
            placed->ObjId = 0;
        }
    });
}

}  // namespace bingo
