#include "linemap/MapFile.h"

#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "linemap/MapFileBytes.h"
#include "linemap/MapFileCheck.h"

namespace lc::MapFile {

namespace {

using map_bytes::Reader;
using map_bytes::Writer;

constexpr std::string_view kMagic{"LCMAP\r\n\x1a", 8};
constexpr size_t kHeaderBytes = 8 + 4 + 8 + 4;
// Smallest encoding of one element of each list, for the count checks.
constexpr size_t kLinePointBytes = 12 + 4 + 3 + 4 + 3 * 4;
constexpr size_t kActorBytes = 12 + 4 + 4;
constexpr size_t kColorBytes = 16;

void PutInts(Writer& w, const std::vector<int>& v) {
    w.Count(v.size());
    for (int x : v) w.I32(x);
}
void PutVecs(Writer& w, const std::vector<Vector3>& v) {
    w.Count(v.size());
    for (Vector3 x : v) w.Vec3(x);
}
void PutActors(Writer& w, const std::vector<SimpleLineActor>& v) {
    w.Count(v.size());
    for (const SimpleLineActor& a : v) {
        w.Vec3(a.CreatePos);
        w.I32(static_cast<int>(a.CreateColor));
        w.I32(static_cast<int>(a.eActorType));
    }
}
void PutMesh(Writer& w, const Mesh& m, bool withColors) {
    PutVecs(w, m.vertices);
    PutInts(w, m.triangles);
    if (!withColors) return;
    w.Count(m.colors.size());
    for (Color c : m.colors) {
        w.F32(c.r);
        w.F32(c.g);
        w.F32(c.b);
        w.F32(c.a);
    }
}

std::vector<int> GetInts(Reader& r, std::string_view what) {
    std::vector<int> v(r.Count(what, 4));
    for (int& x : v) x = r.I32();
    return v;
}
std::vector<Vector3> GetVecs(Reader& r, std::string_view what) {
    std::vector<Vector3> v(r.Count(what, 12));
    for (Vector3& x : v) x = r.Vec3();
    return v;
}
eActor GetActor(Reader& r) {
    int v = r.I32();
    if (r.ok() && ActorName(static_cast<eActor>(v)).empty()) r.Fail("unknown actor colour " + std::to_string(v));
    return static_cast<eActor>(v);
}
eActorType GetActorType(Reader& r) {
    int v = r.I32();
    if (r.ok() && v != 0 && v != 1) r.Fail("unknown actor kind " + std::to_string(v));
    return static_cast<eActorType>(v);
}
std::vector<SimpleLineActor> GetActors(Reader& r, std::string_view what) {
    std::vector<SimpleLineActor> v(r.Count(what, kActorBytes));
    for (SimpleLineActor& a : v) {
        a.CreatePos = r.Vec3();
        a.CreateColor = GetActor(r);
        a.eActorType = GetActorType(r);
    }
    return v;
}
void GetMesh(Reader& r, Mesh& m, bool withColors, std::string_view what) {
    m.vertices = GetVecs(r, std::string(what) + " vertex");
    m.triangles = GetInts(r, std::string(what) + " triangle index");
    if (!withColors) return;
    m.colors.resize(r.Count(std::string(what) + " colour", kColorBytes));
    for (Color& c : m.colors) c = Color{r.F32(), r.F32(), r.F32(), r.F32()};
}

void PutPoint(Writer& w, const LinePoint& p) {
    w.Vec3(p.CurrentPoint);
    w.I32(p.PointIdx);
    w.Bool(p.bSelected);
    w.Bool(p.bDistanceCal);
    w.Bool(p.bNewLinePoint);
    w.I32(static_cast<int>(p.eActor));
    PutInts(w, p.NextLinkPointIdx);
    PutInts(w, p.PreLinkPointIdx);
    PutInts(w, p.LinkedVertexIdxList);
}
LinePoint GetPoint(Reader& r) {
    LinePoint p;
    p.CurrentPoint = r.Vec3();
    p.PointIdx = r.I32();
    p.bSelected = r.Bool("a point's claim flag");
    p.bDistanceCal = r.Bool("a point's length flag");
    p.bNewLinePoint = r.Bool("a point's join flag");
    p.eActor = GetActor(r);
    p.NextLinkPointIdx = GetInts(r, "next link");
    p.PreLinkPointIdx = GetInts(r, "previous link");
    p.LinkedVertexIdxList = GetInts(r, "linked vertex");
    return p;
}

std::string EncodePayload(const MapFileData& d) {
    Writer w;
    w.Str(d.name);
    w.Bool(d.bMapLoadEnd);
    w.I32(d.VertexListCnt);
    w.Count(d.LinePointList.size());
    for (const LinePoint& p : d.LinePointList) PutPoint(w, p);
    w.I32(d.InitLinePointListCnt);
    PutVecs(w, d.JointPoint);
    PutVecs(w, d.RawPosList);
    PutVecs(w, d.PosList);
    w.Count(d.eActingList.size());
    for (eActing a : d.eActingList) w.I32(static_cast<int>(a));
    PutActors(w, d.ActorInfoList);
    PutInts(w, d.StarPercentList);
    w.F32(d.TotalDistance);
    w.F32(d.TotalInitDistance);
    w.Count(d.eActorList.size());
    for (eActor a : d.eActorList) w.I32(static_cast<int>(a));
    PutMesh(w, d.mesh, true);
    PutMesh(w, d.touchMesh, false);
    PutActors(w, d.actors);
    return std::move(w.bytes());
}

void DecodePayload(Reader& r, MapFileData& d) {
    d.name = r.Str("name");
    d.bMapLoadEnd = r.Bool("the load flag");
    d.VertexListCnt = r.I32();
    d.LinePointList.resize(r.Count("line point", kLinePointBytes));
    for (LinePoint& p : d.LinePointList) {
        p = GetPoint(r);
        if (!r.ok()) return;
    }
    d.InitLinePointListCnt = r.I32();
    d.JointPoint = GetVecs(r, "joint");
    d.RawPosList = GetVecs(r, "raw position");
    d.PosList = GetVecs(r, "position");
    d.eActingList.resize(r.Count("tool", 4));
    for (eActing& a : d.eActingList) {
        int v = r.I32();
        if (r.ok() && (v < 0 || v > 3)) r.Fail("unknown tool kind " + std::to_string(v));
        a = static_cast<eActing>(v);
    }
    d.ActorInfoList = GetActors(r, "actor info");
    d.StarPercentList = GetInts(r, "star threshold");
    d.TotalDistance = r.F32();
    d.TotalInitDistance = r.F32();
    d.eActorList.resize(r.Count("actor colour", 4));
    for (eActor& a : d.eActorList) a = GetActor(r);
    GetMesh(r, d.mesh, true, "mesh");
    GetMesh(r, d.touchMesh, false, "touch mesh");
    d.actors = GetActors(r, "actor");
    if (r.ok() && r.remaining() != 0) r.Fail(std::to_string(r.remaining()) + " unexpected bytes after the map");
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    // Eight bytes a step ("slicing by eight"): table k holds the CRC of a byte
    // followed by k zero bytes. The same CRC-32 as a byte at a time, for a
    // fraction of the time it takes to load a big map.
    static const std::array<std::array<uint32_t, 256>, 8> table = [] {
        std::array<std::array<uint32_t, 256>, 8> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (size_t k = 1; k < 8; ++k)
            for (size_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
        return t;
    }();
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
    uint32_t crc = 0xFFFFFFFFu;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const uint32_t lo = crc ^ (byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24);
        const uint32_t hi = byte(i + 4) | byte(i + 5) << 8 | byte(i + 6) << 16 | byte(i + 7) << 24;
        crc = table[7][lo & 0xFF] ^ table[6][(lo >> 8) & 0xFF] ^ table[5][(lo >> 16) & 0xFF] ^ table[4][lo >> 24] ^
              table[3][hi & 0xFF] ^ table[2][(hi >> 8) & 0xFF] ^ table[1][(hi >> 16) & 0xFF] ^ table[0][hi >> 24];
    }
    for (; i < bytes.size(); ++i) crc = table[0][(crc ^ byte(i)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Encode(const MapFileData& data) {
    std::string payload = EncodePayload(data);
    Writer w;
    w.bytes().append(kMagic);
    w.U32(kVersion);
    w.U64(payload.size());
    w.U32(Crc32(payload));
    w.bytes().append(payload);
    return std::move(w.bytes());
}

bool Decode(std::string_view bytes, std::string_view fileName, MapFileData& out, std::string& error) {
    auto refuse = [&](const std::string& fault) {
        error = std::string(fileName) + ": " + fault;
        return false;
    };
    if (bytes.substr(0, kMagic.size()) != kMagic) return refuse("not a map file (bad signature)");
    if (bytes.size() < kHeaderBytes) return refuse("the file ends early (truncated header)");
    Reader header(bytes.substr(kMagic.size(), kHeaderBytes - kMagic.size()));
    uint32_t version = header.U32();
    uint64_t size = header.U64();
    uint32_t crc = header.U32();
    if (version != kVersion)
        return refuse("map format version " + std::to_string(version) + " is not supported (this game reads version " +
                      std::to_string(kVersion) + ")");
    std::string_view payload = bytes.substr(kHeaderBytes);
    if (payload.size() < size) return refuse("the file ends early (truncated)");
    if (payload.size() > size) return refuse("unexpected bytes after the map");
    if (Crc32(payload) != crc) return refuse("checksum mismatch (the file is damaged)");
    MapFileData data;
    Reader r(payload);
    DecodePayload(r, data);
    if (!r.ok()) return refuse(r.fault());
    std::string fault;
    if (!CheckMapData(data, fault)) return refuse(fault);
    out = std::move(data);
    return true;
}

bool Write(const std::filesystem::path& path, const MapFileData& data, std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        std::string bytes = Encode(data);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.close();
        if (!f) {
            std::filesystem::remove(temp, ec);
            error = path.string() + ": cannot write the map file";
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = path.string() + ": cannot replace the map file";
        return false;
    }
    return true;
}

bool Read(const std::filesystem::path& path, MapFileData& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path.string() + ": cannot open the map file";
        return false;
    }
    std::ostringstream buffer;
    buffer << f.rdbuf();
    return Decode(buffer.str(), path.string(), out, error);
}

}  // namespace lc::MapFile
