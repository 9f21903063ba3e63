#include "presentation_fixture.h"

#include "presentation/music_loader.h"
#include "presentation/sound_manager.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace {

class SoundManagerTest : public PresentationTest {
protected:
    // Music and effects get a source each, so that one can be muted without the other. The music
    // source is set to loop here, before any clip is put on it.
    SoundManager* AddSounds() {
        eng::GameObject* object = eng::CreateObject("SoundManager", root);
        auto* sounds = object->AddComponent<SoundManager>();
        sounds->soundSource = object->AddComponent<eng::AudioSource>();
        auto* music = eng::CreateObject("Music", object)->AddComponent<eng::AudioSource>();
        music->loop = true;
        sounds->musicSource = music;
        return sounds;
    }
};

TEST_F(SoundManagerTest, EachChannelFollowsItsStoredSwitchAtStartAndWhenAskedAgain) {
    struct Case {
        bool muteMusic, muteSound;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "muteMusic " << c.muteMusic << ", muteSound " << c.muteSound);
        ResetWorld();
        StoreSettings(c.muteMusic, c.muteSound);
        GameManager* game = AddGameManager();
        SoundManager* sounds = AddSounds();
        Frame();  // start steps
        EXPECT_EQ(sounds->musicSource->mute(), c.muteMusic);
        EXPECT_EQ(sounds->soundSource->mute(), c.muteSound);

        // The settings popup flips both switches and asks again; the flag it passes does not matter.
        game->gameSetting.muteMusic = !c.muteMusic;
        game->gameSetting.muteSound = !c.muteSound;
        sounds->MuteSource(c.muteSound);
        EXPECT_EQ(sounds->musicSource->mute(), !c.muteMusic);
        EXPECT_EQ(sounds->soundSource->mute(), !c.muteSound);
    }
}

TEST_F(SoundManagerTest, PlaysTheFirstClipOfAnIdOnceAndNothingForOthers) {
    AddGameManager();
    SoundManager* sounds = AddSounds();
    // The clips are named differently from their ids, so the log shows which record was picked.
    sounds->soundClipInfors = {{"block_place", Clip("first place")}, {"block_place", Clip("second place")},
                               {"Button", Clip("click")}, {"gameOver", nullptr}};
    Frame();
    sounds->SoundPlayOneShot("block_place");
    sounds->ButtonClickedSound();
    sounds->SoundPlayOneShot("Block_Place");  // ids are case-sensitive
    sounds->SoundPlayOneShot("explosion");    // no record
    sounds->SoundPlayOneShot("gameOver");     // a record without a clip
    // Comparing the whole log checks the order and also that the last three calls added nothing.
    EXPECT_EQ(eng::Audio::PlayedLog(), (std::vector<std::string>{"first place", "click"}));
}

// The record of played clips used to keep every name for the whole run (about 80 bytes a placement, without
// end); it keeps the latest ones only.
TEST_F(SoundManagerTest, TheRecordOfPlayedClipsStaysBoundedAndKeepsTheLatest) {
    AddGameManager();
    SoundManager* sounds = AddSounds();
    sounds->soundClipInfors = {{"block_place", Clip("place")}, {"destroy_square", Clip("destroy")}};
    Frame();
    std::size_t largest = 0;
    for (int i = 0; i < 20'000; ++i) {
        sounds->SoundPlayOneShot(i % 3 == 2 ? "destroy_square" : "block_place");
        largest = std::max(largest, eng::Audio::PlayedLog().size());
    }
    EXPECT_LE(largest, 512u);
    const std::vector<std::string>& log = eng::Audio::PlayedLog();
    ASSERT_GE(log.size(), 256u);
    // The last three of 20,000 plays, in order: i = 19,997 (a clearing), 19,998 and 19,999 (placements).
    const std::vector<std::string> tail(log.end() - 3, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"destroy", "place", "place"}));
}

TEST_F(SoundManagerTest, MutedEffectsStillRunButAreNotHeard) {
    StoreSettings(false, true);
    AddGameManager();
    SoundManager* sounds = AddSounds();
    sounds->soundClipInfors = {{"destroy_square", Clip("destroy_square")}};
    Frame();
    sounds->SoundPlayOneShot("destroy_square");
    EXPECT_EQ(TimesPlayed("destroy_square"), 0);
}

TEST_F(SoundManagerTest, TheMusicIsMadeOffTheMainThreadAndLoopsOnItsChannel) {
    StoreSettings(false, false);
    AddGameManager();
    SoundManager* sounds = AddSounds();
    auto* loader = sounds->gameObject()->AddComponent<MusicLoader>();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id madeOn;
    // The worker holds on until the test lets it go, so the frames before that see it still busy.
    std::promise<void> letGo;
    std::shared_future<void> released = letGo.get_future().share();
    loader->makeClip = [&madeOn, released](eng::Hearing) {
        madeOn = std::this_thread::get_id();
        released.wait();
        eng::AudioClip clip;
        clip.name = "music";
        clip.samples.assign(44100, 0);
        return clip;
    };
    Frames(3);
    // The frames that started the work and followed it did not wait for it.
    EXPECT_FALSE(loader->Ready());
    EXPECT_FALSE(sounds->musicSource->isPlaying());
    letGo.set_value();
    loader->WaitUntilMade();
    Frame();
    ASSERT_TRUE(loader->Ready());
    EXPECT_NE(madeOn, mainThread);
    eng::AudioSource* music = sounds->musicSource.get();
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip->name, "music");
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(TimesPlayed("music"), 1);
}

TEST_F(SoundManagerTest, MutedMusicPlaysSilentlyAndComesInWhenSwitchedOn) {
    StoreSettings(true, false);
    GameManager* game = AddGameManager();
    SoundManager* sounds = AddSounds();
    auto* loader = sounds->gameObject()->AddComponent<MusicLoader>();
    loader->makeClip = [](eng::Hearing) {
        eng::AudioClip clip;
        clip.name = "music";
        clip.samples.assign(44100, 0);
        return clip;
    };
    Frame();  // starts the worker
    loader->WaitUntilMade();
    Frame();
    ASSERT_TRUE(loader->Ready());
    EXPECT_TRUE(sounds->musicSource->isPlaying());
    EXPECT_EQ(TimesPlayed("music"), 0);

    // The same voice goes on, now heard: the loop is not restarted.
    game->gameSetting.muteMusic = false;
    sounds->MuteSource(false);
    EXPECT_FALSE(sounds->musicSource->mute());
    EXPECT_TRUE(sounds->musicSource->isPlaying());
}

}  // namespace

namespace {
// A device opened alongside the window: it says it has opened only when the test lets it, and is heard.
class OpeningDevice final : public eng::AudioDevice {
public:
    explicit OpeningDevice(const bool& opened, int& askedAudible) : opened_(opened), askedAudible_(askedAudible) {}
    int Play(const eng::AudioClipPtr&, float, bool) override { return ++voices_; }
    void Stop(int) override {}
    void SetVoiceVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
    void SetPaused(bool) override {}
    bool Audible() const override {
        ++askedAudible_;
        return true;
    }
    bool Opened() const override { return opened_; }

private:
    const bool& opened_;
    int& askedAudible_;
    int voices_ = 0;
};

// Scene building and the first frames never wait for a device still opening: its clips keep their lengths
// until it has opened, then get their samples one a frame (or at once when played), and the music is started
// only once the device can say it will be heard.
TEST_F(SoundManagerTest, ClipsAndMusicMadeBeforeTheDeviceOpenedGetTheirSamplesOnceItHas) {
    bool opened = false;
    int askedAudible = 0;
    eng::Audio::InstallDevice(std::make_unique<OpeningDevice>(opened, askedAudible));
    struct BackToNoSound {
        ~BackToNoSound() { eng::Audio::InstallDevice(nullptr); }
    } backToNoSound;
    AddGameManager();
    SoundManager* sounds = AddSounds();
    int made = 0;
    for (const char* id : {"a", "b", "c"}) {
        auto lengthOnly = std::make_shared<eng::AudioClip>();
        lengthOnly->name = id;
        lengthOnly->lengthSeconds = 0.5f;
        SoundClipInfor info{id, lengthOnly};
        info.makeHeard = [&made] {
            ++made;
            eng::AudioClip clip;
            clip.samples.assign(22050, 0);
            return clip;
        };
        sounds->soundClipInfors.push_back(std::move(info));
    }
    auto* loader = sounds->gameObject()->AddComponent<MusicLoader>();
    std::optional<eng::Hearing> musicHearing;
    loader->makeClip = [&musicHearing](eng::Hearing hearing) {
        musicHearing = hearing;
        eng::AudioClip clip;
        clip.name = "music";
        clip.samples.assign(44100, 0);
        return clip;
    };
    auto withSamples = [&] {
        return std::count_if(sounds->soundClipInfors.begin(), sounds->soundClipInfors.end(),
                             [](const SoundClipInfor& info) { return info.audioClip && !info.audioClip->samples.empty(); });
    };

    Frames(3);
    EXPECT_EQ(askedAudible, 0) << "a frame waited for the device to open";
    EXPECT_EQ(made, 0);
    loader->WaitUntilMade();
    EXPECT_FALSE(musicHearing.has_value()) << "the music was made before the device could say it is heard";

    opened = true;
    Frame();
    EXPECT_EQ(made, 1) << "one clip a frame once the device has opened";
    sounds->SoundPlayOneShot("c");
    EXPECT_EQ(made, 2) << "a clip played is made at once";
    Frame();
    loader->WaitUntilMade();
    Frame();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(withSamples(), 3);
    for (const SoundClipInfor& info : sounds->soundClipInfors) {
        EXPECT_EQ(info.audioClip->name, info.id) << "the clip made later keeps its name";
        EXPECT_FALSE(info.makeHeard);
    }
    Frames(2);
    EXPECT_EQ(made, 3) << "a clip is made once";
    ASSERT_TRUE(musicHearing.has_value());
    EXPECT_EQ(*musicHearing, eng::Hearing::Heard);
    EXPECT_TRUE(loader->Ready());
}
}  // namespace
