/*
 * Shows the banner for a bingo count, plays the animation state and fanfare that go with it, and
 * clears the banner away when the state ends. PlayAnim stores the play mode and PlayEnd reads it
 * later, so the end event follows the mode of the latest PlayAnim call.
 */
#include "round/BingoAnim.h"

#include <string>

#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "shell/ObjectPool.h"
#include "shell/SoundManager.h"
#include "tables/SysDefine.h"

namespace bingo {

void BingoAnim::PlayAnim(int32_t bingoType, BingoAnimPlayMode playMode) {
    playMode_ = playMode;
    rt::Animator* animator = m_animator.Get();
    if (!animator) return;
    ShowSelf();
    const char* sound = SysDefine::Audio_bingo;
    // These defaults serve a count outside 1 to 4: it gets the fourth banner with the plain
    // Audio_bingo. Case 4 therefore changes only the sound.
    std::string state = "BingoAnim4";
    switch (bingoType) {
        case 1:
            state = "BingoAnim1";
            break;
        case 2:
            state = "BingoAnim2";
            sound = SysDefine::Audio_bingo2;
            break;
        case 3:
            state = "BingoAnim3";
            sound = SysDefine::Audio_bingo3;
            break;
        case 4:
            sound = SysDefine::Audio_bingo4;
            break;
        default:
            break;
    }
    animator->Play(state);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayEffect(sound);
}

void BingoAnim::ShowSelf() {
    GetGameObject().SetActive(true);
}

void BingoAnim::HideSelf() {
    GetGameObject().SetActive(false);
}

void BingoAnim::PlayEnd() {
    switch (playMode_) {
        case BingoAnimPlayMode::autoHide:
            HideSelf();
            break;
        case BingoAnimPlayMode::autoDestroy:
            if (ObjectPool* pool = ObjectPool::Instance()) {
                pool->Unspawn(GetGameObject());
            } else {
                // Without a pool to take the object back, hiding it keeps the finished banner from
                // covering the card.
                HideSelf();
            }
            break;
        case BingoAnimPlayMode::justStop:
            if (rt::Animator* animator = m_animator.Get()) animator->Stop();
            break;
    }
}

}  // namespace bingo
