/*
 * Checks the binary map format from bytes in memory up to the prefab built from a stored file. A
 * compiled sample stage is the shared starting point: tests encode it, damage either the bytes or
 * the fields before encoding, and look for the matching fault in the error text. The checksum is
 * compared with a plain bitwise version. The last fixture points the resource directory at a
 * temporary folder, so that the loader finds the files a test stores there, and puts the old
 * directory back afterwards.
 */
#include "linemap/MapFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "gameplay/LineActor.h"
#include "linemap/GameMap.h"
#include "linemap/MapPrefab.h"
#include "linemap/authoring/StageCompiler.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/resources.h"
#include "platform/ScopedTempDir.h"
#include "support/EngineFixture.h"
#include "support/MapBuild.h"

namespace lc {
namespace {

// Floats are compared exactly, because a round trip has to give back the same values and not just
// close ones.
void ExpectSameMap(const MapFileData& a, const MapFileData& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.bMapLoadEnd, b.bMapLoadEnd);
    EXPECT_EQ(a.VertexListCnt, b.VertexListCnt);
    // The sizes are asserted because the loop indexes both lists with one counter. A failed assert
    // leaves only this helper, and the calling test goes on.
    ASSERT_EQ(a.LinePointList.size(), b.LinePointList.size());
    for (size_t i = 0; i < a.LinePointList.size(); ++i) {
        const LinePoint &p = a.LinePointList[i], &q = b.LinePointList[i];
        EXPECT_EQ(p.CurrentPoint, q.CurrentPoint) << i;
        EXPECT_EQ(p.PointIdx, q.PointIdx) << i;
        EXPECT_EQ(p.bSelected, q.bSelected) << i;
        EXPECT_EQ(p.bDistanceCal, q.bDistanceCal) << i;
        EXPECT_EQ(p.bNewLinePoint, q.bNewLinePoint) << i;
        EXPECT_EQ(p.eActor, q.eActor) << i;
        EXPECT_EQ(p.NextLinkPointIdx, q.NextLinkPointIdx) << i;
        EXPECT_EQ(p.PreLinkPointIdx, q.PreLinkPointIdx) << i;
        EXPECT_EQ(p.LinkedVertexIdxList, q.LinkedVertexIdxList) << i;
    }
    EXPECT_EQ(a.InitLinePointListCnt, b.InitLinePointListCnt);
    EXPECT_EQ(a.JointPoint, b.JointPoint);
    EXPECT_EQ(a.RawPosList, b.RawPosList);
    EXPECT_EQ(a.PosList, b.PosList);
    EXPECT_EQ(a.eActingList, b.eActingList);
    // The loop below runs over actors but also indexes ActorInfoList, so it relies on
    // ActorInfoList being at least as long.
    ASSERT_EQ(a.ActorInfoList.size(), b.ActorInfoList.size());
    ASSERT_EQ(a.actors.size(), b.actors.size());
    for (size_t i = 0; i < a.actors.size(); ++i) {
        EXPECT_EQ(a.actors[i].CreatePos, b.actors[i].CreatePos);
        EXPECT_EQ(a.actors[i].CreateColor, b.actors[i].CreateColor);
        EXPECT_EQ(a.actors[i].eActorType, b.actors[i].eActorType);
        EXPECT_EQ(a.ActorInfoList[i].CreatePos, b.ActorInfoList[i].CreatePos);
    }
    EXPECT_EQ(a.StarPercentList, b.StarPercentList);
    EXPECT_EQ(a.TotalDistance, b.TotalDistance);
    EXPECT_EQ(a.TotalInitDistance, b.TotalInitDistance);
    EXPECT_EQ(a.eActorList, b.eActorList);
    EXPECT_EQ(a.mesh.vertices, b.mesh.vertices);
    EXPECT_EQ(a.mesh.triangles, b.mesh.triangles);
    EXPECT_EQ(a.mesh.colors, b.mesh.colors);
    EXPECT_EQ(a.touchMesh.vertices, b.touchMesh.vertices);
    EXPECT_EQ(a.touchMesh.triangles, b.touchMesh.triangles);
}

class MapFileTest : public testing::EngineTest {
protected:
    // Compiling once per test gives each test its own map to change. If the stage does not
    // compile, the assert stops the test before its body runs.
    void SetUp() override {
        EngineTest::SetUp();
        StageCompileResult r = CompileStage(test_support::SampleStage("Sample"));
        ASSERT_TRUE(r.ok());
        map_ = r.map;
        // Fields construction leaves empty, so that the round trip sees them too.
        map_.RawPosList = {{1, 2, 3}};
        map_.PosList = {{4, 5, 6}, {7, 8, 9}};
        // One colour per vertex is required: Decode refuses a mesh whose colour count differs from
        // its vertex count.
        map_.mesh.colors.assign(map_.mesh.vertices.size(), Color(0.1f, 0.2f, 0.3f, 0.4f));
        // The three marks go on three different points, so a flag read back into the wrong field
        // or the wrong point shows up in the comparison.
        map_.LinePointList[3].bSelected = true;
        map_.LinePointList[4].bNewLinePoint = true;
        map_.LinePointList[5].eActor = eActor::Enemy_Purple_01;
    }
    // The path is only a label here, as the bytes come from memory. Error texts are expected to
    // start with it. The decoded map is thrown away.
    bool Decodes(const std::string& bytes, std::string& error) {
        MapFileData out;
        return MapFile::Decode(bytes, "maps/Sample.map", out, error);
    }
    MapFileData map_;
};

TEST_F(MapFileTest, EveryStoredFieldSurvivesTheRoundTrip) {
    MapFileData back;
    std::string error;
    ASSERT_TRUE(MapFile::Decode(MapFile::Encode(map_), "Sample.map", back, error)) << error;
    ExpectSameMap(map_, back);
}

TEST_F(MapFileTest, DamagedBytesAreRefusedWithTheFileAndTheFault) {
    const std::string good = MapFile::Encode(map_);
    // The bytes are made on demand by a function that refers to good, so the cases must not
    // outlive it.
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        const char* fault;
    };
    // The header is 24 bytes: 8 of signature, then four 32-bit words for version, payload size, a
    // zero and the checksum. Cutting at 14 therefore ends inside the size word, and byte 8 is the
    // low byte of the version. The flipped byte must lie past the header to reach the checksum
    // test, which holds as long as the file is longer than 72 bytes.
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "bad signature"},
        {"other file", [] { return std::string("PNG\r\n\x1a\n and more bytes here"); }, "bad signature"},
        {"header cut", [&] { return good.substr(0, 14); }, "truncated"},
        {"payload cut", [&] { return good.substr(0, good.size() / 2); }, "truncated"},
        {"last byte cut", [&] { return good.substr(0, good.size() - 1); }, "truncated"},
        {"extra byte", [&] { return good + "x"; }, "unexpected bytes"},
        {"newer version", [&] { std::string b = good; b[8] = 2; return b; }, "version 2 is not supported"},
        {"flipped byte", [&] { std::string b = good; b[good.size() / 3] ^= 0x10; return b; }, "checksum"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Decodes(c.bytes(), error)) << c.name;
        // A message has to name both the file and the fault, so whoever reads the log can find the
        // damaged map.
        EXPECT_NE(error.find("maps/Sample.map: "), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(MapFileTest, IndicesAndCountsAreChecked) {
    struct Case {
        const char* name;
        std::function<void(MapFileData&)> spoil;
        const char* fault;
    };
    // The edits are made before encoding, so the checksum matches and only the checks on content
    // can refuse the map. Several cases sit right at a limit: a vertex index equal to the count, a
    // previous link of -2 where -1 is still accepted, a star threshold of 101. Removing one
    // triangle index leaves a remainder of 2 when divided by 3.
    const Case cases[] = {
        {"next link past the end", [](MapFileData& d) { d.LinePointList[2].NextLinkPointIdx.push_back(100000); }, "next link 100000"},
        {"previous link below -1", [](MapFileData& d) { d.LinePointList[2].PreLinkPointIdx = {-2}; }, "previous link -2"},
        {"vertex of a point", [](MapFileData& d) { d.LinePointList[1].LinkedVertexIdxList.push_back(d.VertexListCnt); }, "colours vertex"},
        {"triangle vertex", [](MapFileData& d) { d.mesh.triangles[4] = -1; }, "uses vertex -1"},
        {"touch triangle vertex", [](MapFileData& d) { d.touchMesh.triangles[0] = 1 << 20; }, "touch mesh triangle 0"},
        {"triangle list", [](MapFileData& d) { d.mesh.triangles.pop_back(); }, "not a multiple of 3"},
        {"point index", [](MapFileData& d) { d.LinePointList[7].PointIdx = 8; }, "says it is point 8"},
        {"constructed count", [](MapFileData& d) { d.InitLinePointListCnt = static_cast<int>(d.LinePointList.size()) + 1; }, "constructed point count"},
        {"vertex count", [](MapFileData& d) { d.VertexListCnt -= 1; }, "stored vertex count"},
        {"joint off the graph", [](MapFileData& d) { d.JointPoint.push_back({9, 9, 0}); }, "joint"},
        {"no tools", [](MapFileData& d) { d.eActingList.clear(); }, "no tools"},
        {"colours", [](MapFileData& d) { d.mesh.colors.pop_back(); }, "colours for"},
        {"actor colour", [](MapFileData& d) { d.actors[0].CreateColor = static_cast<eActor>(12345); }, "unknown actor colour 12345"},
        {"tool kind", [](MapFileData& d) { d.eActingList[0] = static_cast<eActing>(9); }, "unknown tool kind 9"},
        {"star", [](MapFileData& d) { d.StarPercentList[1] = 101; }, "star threshold 101"},
    };
    for (const Case& c : cases) {
        // Works on a fresh copy, so that one case's damage cannot set off the fault expected by
        // the next.
        MapFileData spoilt = map_;
        c.spoil(spoilt);
        std::string error;
        EXPECT_FALSE(Decodes(MapFile::Encode(spoilt), error)) << c.name;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
    }
}

// The count reads as 2147483647 while the payload holds nothing after it. The decoder has to
// compare the count with the bytes left before reserving memory for it.
TEST_F(MapFileTest, ACountLargerThanTheFileIsNotAllocated) {
    // A well-formed header and checksum around a payload whose first count is huge.
    std::string payload = std::string("\xff\xff\xff\x7f", 4);
    std::string bytes("LCMAP\r\n\x1a", 8);
    auto put32 = [&](uint32_t v) {
        // Writes the lowest byte first whatever the machine's own byte order: the payload size 4
        // becomes 04 00 00 00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
    };
    put32(MapFile::kVersion);
    put32(static_cast<uint32_t>(payload.size()));
    put32(0);
    // The checksum has to be right, or the file would be refused for that and the count would
    // never be read.
    put32(MapFile::Crc32(payload));
    bytes += payload;
    std::string error;
    EXPECT_FALSE(Decodes(bytes, error));
    EXPECT_NE(error.find("runs past the end"), std::string::npos) << error;
}

TEST(MapFileChecksumTest, IsTheStandardCrc32AtEveryLength) {
    // This is the published check value of CRC-32 for these nine digits.
    EXPECT_EQ(MapFile::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(MapFile::Crc32(""), 0u);
    // Against the byte-at-a-time form, over lengths around the eight-byte steps.
    auto slow = [](std::string_view bytes) {
        uint32_t crc = 0xFFFFFFFFu;
        for (char ch : bytes) {
            // The cast matters where char is signed: byte 200 would otherwise widen to a negative
            // number and flip the upper 24 bits of crc as well.
            crc ^= static_cast<uint8_t>(ch);
            for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    std::string bytes;
    for (int n = 0; n < 70; ++n) {
        // The comparison comes before the append, so n is also the length, running from 0 to 69.
        // The byte values wrap at 256 (200, 237, 18, ...), which mixes bytes above and below 127.
        EXPECT_EQ(MapFile::Crc32(bytes), slow(bytes)) << n << " bytes";
        bytes.push_back(static_cast<char>(n * 37 + 200));
    }
}

TEST_F(MapFileTest, FilesAreWrittenWholeAndReadBack) {
    ScopedTempDir dir;
    // The maps folder is not created here, so Write has to make it.
    const auto path = dir.Path() / "maps" / "Sample.map";
    std::string error;
    ASSERT_TRUE(MapFile::Write(path, map_, error)) << error;
    // No partial file may be left beside the finished one after a successful write.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
    MapFileData back;
    ASSERT_TRUE(MapFile::Read(path, back, error)) << error;
    ExpectSameMap(map_, back);
    EXPECT_FALSE(MapFile::Read(dir.Path() / "missing.map", back, error));
    EXPECT_NE(error.find("missing.map: cannot open"), std::string::npos) << error;
}

// Runs the loader against a private data directory. The fixture inherits the sample map, and the
// directory setting is process-wide, so it is saved before the change and restored in TearDown.
class MapPrefabTest : public MapFileTest {
protected:
    void SetUp() override {
        MapFileTest::SetUp();
        saved_ = Resources::DataDir();
        Resources::SetDataDir(dir_.Path());
    }
    void TearDown() override {
        // Restored while dir_ still exists. Otherwise later tests would look for resources in a
        // folder that is gone.
        Resources::SetDataDir(saved_);
        MapFileTest::TearDown();
    }
    // Binary mode keeps the line-end bytes of the signature unchanged on platforms that translate
    // them. The stream is a temporary, so the file is closed and complete when the statement ends.
    void Store(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dir_.Path() / "maps");
        std::ofstream(dir_.Path() / "maps" / (name + ".map"), std::ios::binary) << bytes;
    }
    ScopedTempDir dir_;
    std::filesystem::path saved_;
};

TEST_F(MapPrefabTest, MapResourceBuildsTheMapItsMeshAndItsSources) {
    Store("Sample", MapFile::Encode(map_));
    PrefabPtr prefab = MapPrefab::LoadMapPrefab("Sample");
    ASSERT_TRUE(prefab);
    GameObject* root = GameObject::Instantiate(*prefab);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Sample");
    GameMap* map = root->GetComponent<GameMap>();
    ASSERT_TRUE(map);
    // Instantiating the prefab also makes this map the current instance.
    EXPECT_EQ(GameMap::Instance(), map);
    EXPECT_EQ(map->LinePointList.size(), map_.LinePointList.size());
    EXPECT_EQ(map->JointPoint, map_.JointPoint);
    EXPECT_EQ(map->eActingList, map_.eActingList);
    EXPECT_EQ(map->StarPercentList, map_.StarPercentList);
    EXPECT_EQ(map->TotalInitDistance, map_.TotalInitDistance);

    std::vector<LineActor*> actors = root->GetComponentsInChildren<LineActor>();
    // The order of the actors is checked too: the player's own source comes first, then the enemy
    // with the position and colour from the stage.
    ASSERT_EQ(actors.size(), 2u);
    EXPECT_EQ(actors[0]->eActorType, eActorType::Me);
    EXPECT_EQ(actors[1]->eActor, eActor::Enemy_Cyan_01);
    EXPECT_EQ(actors[1]->transform()->position(), Vector3(2, -0.6f, 0));

    // The visible mesh is not part of the map object. The map holds it as a second template, which
    // has to be instantiated separately.
    ASSERT_TRUE(map->GameMapObjectResource);
    GameObject* mesh = GameObject::Instantiate(*map->GameMapObjectResource);
    EXPECT_EQ(mesh->layer(), Layers::MapMesh);
    ASSERT_TRUE(mesh->GetComponent<MeshFilter>());
    EXPECT_EQ(mesh->GetComponent<MeshFilter>()->sharedMesh->vertices, map_.mesh.vertices);
    ASSERT_TRUE(mesh->GetComponent<MeshCollider>());
    // Touch uses its own mesh on a child with its own layer, so a ray can ask for the drawn mesh
    // or the touch area by layer mask.
    Transform* touch = mesh->transform()->Find("MapCollision");
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->gameObject()->layer(), Layers::MapCollision);
    EXPECT_EQ(touch->gameObject()->GetComponent<MeshCollider>()->sharedMesh()->triangles, map_.touchMesh.triangles);
}

TEST_F(MapPrefabTest, RefusedOrUnsafeNamesGiveNoTemplate) {
    std::string bytes = MapFile::Encode(map_);
    Store("Broken", bytes.substr(0, bytes.size() - 10));
    // The bytes are intact, but the name inside differs from the file name, and that alone is
    // enough to refuse the map.
    Store("Renamed", bytes);  // holds the map "Sample"
    LogCapture log;
    EXPECT_FALSE(MapPrefab::LoadMapPrefab("Broken"));
    EXPECT_TRUE(log.Contains("Broken.map: the file ends early"));
    EXPECT_FALSE(MapPrefab::LoadMapPrefab("Renamed"));
    EXPECT_TRUE(log.Contains("it holds map 'Sample'"));
    EXPECT_FALSE(MapPrefab::LoadMapPrefab("Missing"));
    EXPECT_FALSE(MapPrefab::LoadMapPrefab("../maps/Sample"));
    EXPECT_FALSE(MapPrefab::LoadMapPrefab("Acting/Acting_Cut"));
}

}  // namespace
}  // namespace lc
