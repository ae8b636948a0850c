/// The storybook's reading screen: it types each paragraph out, and changes the picture between them.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "story/storybook/StoryChapter.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class StoryCanvasScript : public CanvasBase {
public:
    static void Describe(Fields<StoryCanvasScript>& fields);

    static std::string GetPictureResourcePath(const std::string& name) { return "Textures/Story/" + name; }
    /// Null when there is no such sprite.
    static SpritePtr GetPicture(const std::string& path) { return Sprite::Find(path); }

    void Init();
    /// Starts at its first page.
    void LoadChapter(StoryChapter chapter);
    /// Pages and paragraphs count from 0.
    void LoadPage(size_t position);
    void LoadPara(size_t position);
    void EndPara();
    void EndPage();
    void EndChapter();
    void BackToChapters();

    bool IsOtherInputAllowed() const override { return true; }

private:
    void OnCreate() override { TakeMainCamera(); }
    void OnUpdate() override;

    void Type(const std::string& paragraph);
    void ShowCharacters(int count);
    void ChangePicture(const std::string& name);

    float textSpeed = 0.05f;     ///< Seconds a character.
    float transitionDur = 0.5f;  ///< Seconds.
    Ref<Image> pictureImage;
    Ref<Text> textBox;

    StoryChapter _chapter;
    size_t currPage = 0, currPara = 0;
    bool pageIsPlaying = false, paragraphIsPlaying = false, waitingForTouch = false;
    Tween textTweenSeq;
    Sequence pageTweenSeq;
    SpritePtr lastPic;
    float _heldTime = 0.f;
    bool _isFirstFrame = true;  ///< The press that opened the chapter does not count.
};

}  // namespace game
