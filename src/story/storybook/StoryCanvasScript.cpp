/*
 * Plays a chapter as pages of paragraphs that type themselves out. LoadChapter starts a page, a
 * page starts its first paragraph, and the end of each paragraph leads to the next or to the end
 * of the page, where the reader waits for a press. LoadPage, LoadPara, EndPara and EndPage each
 * test and set a flag in one go, so a call out of turn does nothing. A press cuts a paragraph
 * short, and a long hold does so every frame.
 */
#include "story/storybook/StoryCanvasScript.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/storybook/StoryManager.h"

namespace game {
namespace {

/// Seconds after which a press becomes a hold, which takes a step every frame.
constexpr float kHoldThreshold = 0.5f;

}  // namespace

REGISTER_COMPONENT(StoryCanvasScript);

void StoryCanvasScript::Describe(Fields<StoryCanvasScript>& fields) {
    fields.Add("textSpeed", &StoryCanvasScript::textSpeed)
        .Add("transitionDur", &StoryCanvasScript::transitionDur)
        .Add("pictureImage", &StoryCanvasScript::pictureImage)
        .Add("textBox", &StoryCanvasScript::textBox)
        .Action("BackToChapters", &StoryCanvasScript::BackToChapters);
}

void StoryCanvasScript::Init() {
    pageIsPlaying = paragraphIsPlaying = waitingForTouch = false;
}

void StoryCanvasScript::LoadChapter(StoryChapter chapter) {
    _chapter = std::move(chapter);
    // Must come first: LoadPage ignores a call while pageIsPlaying is still set from an earlier
    // chapter.
    Init();
    LoadPage(0);
}

void StoryCanvasScript::LoadPage(size_t position) {
    if (std::exchange(pageIsPlaying, true)) return;
    waitingForTouch = false;
    currPage = position;
    textBox->SetText("");
    LoadPara(0);
}

void StoryCanvasScript::LoadPara(size_t position) {
    if (std::exchange(paragraphIsPlaying, true)) return;
    currPara = position;
    const StoryChapter::Paragraph& paragraph = _chapter.pages.at(currPage).at(currPara);
    Type(paragraph.text);
    ChangePicture(paragraph.picture);
}

/// The whole paragraph is set at once and uncovered bit by bit, so that no word jumps to the next line half typed.
void StoryCanvasScript::Type(const std::string& paragraph) {
    const int from = textBox->CharacterCount();
    textBox->SetText(textBox->GetText() + "\n" + paragraph);
    const auto to = static_cast<float>(textBox->CharacterCount());
    // Hides the new characters at once, before the tween's first step.
    ShowCharacters(from);
    const auto show = [this](float count) { ShowCharacters(static_cast<int>(count)); };
    // From 0 to 41 characters takes 0.05 * 40 = 2 seconds at the default speed.
    textTweenSeq = Tweens::Value(this, static_cast<float>(from), to, textSpeed * (to - from - 1.f), show)
                       .SetEase(Ease::Linear)
                       .OnComplete([this] { EndPara(); });
}

void StoryCanvasScript::ShowCharacters(int count) {
    for (int i = 0; i < textBox->CharacterCount(); ++i) textBox->SetCharacterAlpha(i, i < count ? 1.f : 0.f);
}

void StoryCanvasScript::ChangePicture(const std::string& name) {
    const SpritePtr picture = name.empty() ? nullptr : GetPicture(GetPictureResourcePath(name));
    if (!picture) return;
    lastPic = picture;
    // A picture on a page's first paragraph appears without a fade.
    if (currPara == 0) return pictureImage->SetSprite(picture);
    pageTweenSeq = Tweens::Sequence(this)
                       .Append(Tweens::Fade(pictureImage, 0.f, transitionDur / 2.f))
                       .AppendCallback([this] { pictureImage->SetSprite(lastPic); })
                       .Append(Tweens::Fade(pictureImage, 1.f, transitionDur / 2.f));
}

void StoryCanvasScript::EndPara() {
    // Both the finished tween and a press come here, and only the first of them counts.
    if (!std::exchange(paragraphIsPlaying, false)) return;
    textTweenSeq.Kill();
    ShowCharacters(textBox->CharacterCount());
    // Finishes a running fade together with its swap, so that a late callback cannot disturb the
    // next paragraph's picture.
    pageTweenSeq.Complete(InnerCallbacks::Run);
    currPara + 1 < _chapter.pages[currPage].size() ? LoadPara(currPara + 1) : EndPage();
}

void StoryCanvasScript::EndPage() {
    if (!std::exchange(pageIsPlaying, false)) return;
    // False on the last page, after which a press no longer does anything and only leaving
    // remains.
    waitingForTouch = currPage + 1 < _chapter.pages.size();
    if (!waitingForTouch) EndChapter();
}

void StoryCanvasScript::EndChapter() {
    Log::Info("END OF CHAPTER");
}

void StoryCanvasScript::OnUpdate() {
    if (std::exchange(_isFirstFrame, false)) return;
    if (Input::Pressed("Cancel")) return BackToChapters();
    _heldTime = Input::MouseHeld() || Input::Held("Enter") ? _heldTime + Time::Delta() : 0.f;
    // Goes on for a fresh press, or on every frame once a hold has lasted half a second.
    if (!Input::MousePressed() && !Input::Pressed("Enter") && _heldTime < kHoldThreshold) return;
    if (paragraphIsPlaying) {
        EndPara();
    } else if (waitingForTouch) {
        LoadPage(currPage + 1);
    }
}

void StoryCanvasScript::BackToChapters() {
    CloseSelf();
    StoryManager::Instance()->ShowStorybook();
    // Without this StoryManager would ignore the next chapter chosen.
    StoryManager::Instance()->OffStory();
}

}  // namespace game
