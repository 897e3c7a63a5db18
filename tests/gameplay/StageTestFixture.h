#pragma once
// A game screen in miniature for the stage controller, camera and tool tests: a
// stage controller, a main camera, a hand-built map with its map-mesh and
// touch-area colliders, the tool and cut templates, effect sounds counted by a
// recording audio backend, and a scripted finger.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ActingPrefabs.h"
#include "content/CutJoinPrefabs.h"
#include "content/LineMapPrefabs.h"
#include "frame/SoundManager.h"
#include "gamedata/BGMSoundTable.h"
#include "gamedata/EffectSoundTable.h"
#include "gamedata/GameInfo.h"
#include "gamedata/TableText.h"
#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/store/device_store.h"
#include "screens/PopupManager.h"
#include "support/EngineFixture.h"
#include "support/QueryFixtures.h"

namespace lc::testing {

// Counts the clips started, by clip name; nothing ever sounds.
class RecordingAudio : public AudioBackend {
public:
    explicit RecordingAudio(std::map<std::string, int>& plays) : plays_(plays) {}
    std::string_view name() const override { return "recording"; }
    AudioVoice Play(const AudioClipPtr& clip, float, bool) override {
        ++plays_[clip->name];
        return ++next_;
    }
    void Stop(AudioVoice) override {}
    void SetVolume(AudioVoice, float) override {}
    bool IsPlaying(AudioVoice) const override { return false; }
    float PlaybackTime(AudioVoice) const override { return 0.0f; }

private:
    std::map<std::string, int>& plays_;
    AudioVoice next_ = 0;
};

class StageTest : public EngineTest {
protected:
    static constexpr float kFrame = 0.02f;  // one physics step per frame

    void SetUp() override {
        EngineTest::SetUp();
        GameInfo::ResetInstance();
        InstallRandomSource(RandomSource(11));
        RegisterLineMapPrefabs();
        RegisterActingPrefabs();
        RegisterCutJoinPrefabs();
        RegisterPopupLayouts();
        LoadSounds();
        Input::SetSource(&input);
    }
    // The hooks (store, screen, audio, input) go back with the engine's reset.
    void TearDown() override {
        EngineTest::TearDown();
        AudioClipAssets::Clear();
        BGMSoundTable::UnloadFile();
        EffectSoundTable::UnloadFile();
        for (const char* t : {"csv/BGMSoundTable", "csv/EffectSoundTable"}) Resources::UnregisterText(t);
    }

    // Plain layouts: the pop-ups open, count and close; what they show is not tested here.
    static void RegisterPopupLayouts() {
        for (const char* path : {"UI/Popup/Popup_NoBack", "UI/Popup/Popup_One_Button_NoTitle", "UI/InGame/Popup_Victory",
                                 "UI/InGame/Popup_Defeat", "UI/InGame/Popup_Victory_Challenge",
                                 "UI/InGame/Popup_Defeat_Challenge"})
            Resources::RegisterPrefab(path, [path] { return GameObject::Create(path); });
    }
    void LoadSounds() {
        Resources::RegisterText("csv/BGMSoundTable", "a\r\nb\r\nc\r\nBGM_GameScene,Sound/BGM_Game,0.5\r\n");
        std::string effects = "a\r\nb\r\nc\r\n";
        for (const char* id : {"Eff_Victory", "Eff_Lose", "Eff_Occupy", "Eff_Occupy_Percent", "Eff_Dot", "Eff_Cut",
                               "Eff_Join", "Eff_StarGet"})
            effects += std::string(id) + ",Sound/" + id + ",1,1.0,0,0\r\n";
        Resources::RegisterText("csv/EffectSoundTable", effects);
        ASSERT_TRUE(BGMSoundTable::LoadFile(CsvTextLoader()));
        ASSERT_TRUE(EffectSoundTable::LoadFile(CsvTextLoader()));
        for (const char* id : {"BGM_Game", "Eff_Victory", "Eff_Lose", "Eff_Occupy", "Eff_Occupy_Percent", "Eff_Dot",
                               "Eff_Cut", "Eff_Join", "Eff_StarGet"}) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = id;
            clip->samples.assign(100, 0);
            AudioClipAssets::Register(std::string("Sound/") + id, clip);
        }
        Audio::SetBackend(std::make_unique<RecordingAudio>(plays));
        SoundManager::Instance()->Init();
    }
    int Plays(const std::string& clip) const {
        auto it = plays.find(clip);
        return it == plays.end() ? 0 : it->second;
    }

    // A controller of a scene opened on its own (no stage selected, no scene switcher).
    GameManager* MakeManager(bool withCamera) {
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->bTestDraw = false;
        AssignTrailMaterials(*manager);
        camera = test_support::AddMainCamera();
        if (withCamera) manager->GameCamera = camera;
        return manager;
    }

    // A map of the given lines (each a polyline of points), with its colliders and
    // tool list; call before the first frame.
    GameMap* MakeMap(std::initializer_list<std::initializer_list<Vector3>> lines, std::vector<eActing> tools) {
        map = test_support::MakeEmptyMap();
        for (const auto& line : lines) test_support::AddLine(*map, line);
        map->eActingList = std::move(tools);
        float total = 0.0f;
        for (const LinePoint& p : map->LinePointList)
            if (!p.NextLinkPointIdx.empty() && p.NextLinkPointIdx[0] >= 0)
                total += Vector3::Distance(p.CurrentPoint,
                                           map->LinePointList[static_cast<size_t>(p.NextLinkPointIdx[0])].CurrentPoint);
        map->TotalInitDistance = total;
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices.assign(map->LinePointList.size(), Vector3::zero());
        map->GameMapObjectResource = std::make_shared<Prefab>("test/MapMeshObject", [mesh] {
            GameObject* go = GameObject::Create("MapMesh");
            go->AddComponent<MeshFilter>()->sharedMesh = mesh;
            return go;
        });
        test_support::AddMapMeshes(*map);
        return map;
    }

    template <typename T = Acting>
    T* Tool(int i = 0) const {
        if (i >= static_cast<int>(map->ActingList.size())) return nullptr;
        return dynamic_cast<T*>(map->ActingList[static_cast<size_t>(i)].Get());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    Vector2 Screen2(Vector3 world) const {
        const Vector3 s = test_support::ScreenAt(world);
        return {s.x, s.y};
    }
    void Down(Vector3 world, int finger = 0) {
        input.tracker().FingerDown(finger, Screen2(world));
        Frames(1);
    }
    void Move(Vector3 world, int finger = 0) {
        input.tracker().FingerMove(finger, Screen2(world));
        Frames(1);
    }
    void Up(Vector3 world, int finger = 0) {
        input.tracker().FingerUp(finger, Screen2(world));
        Frames(1);
    }
    void Tap(Vector3 world) {
        Down(world);
        Up(world);
    }
    // Press at `from`, move through `via` frame by frame, release at the last point.
    void Stroke(Vector3 from, std::initializer_list<Vector3> via) {
        Down(from);
        Vector3 last = from;
        for (Vector3 p : via) {
            Move(p);
            last = p;
        }
        Up(last);
    }

    bool NoticeOpen(eButton id) const {
        PopupManager* popups = PopupManager::InstanceIfExists();
        return popups && popups->IsOpen(id);
    }

    ScriptedInputSource input;
    std::map<std::string, int> plays;
    GameManager* manager = nullptr;
    Camera* camera = nullptr;
    GameMap* map = nullptr;
};

}  // namespace lc::testing
