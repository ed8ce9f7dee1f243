// codexclips: writes the enemy codex's short clips from the enemies' own sprite sheets.
//   codexclips CONTENT_DIR    writes CONTENT_DIR/video/codex/<Name>.avi for every codex entry
// Each clip is a few seconds of the enemy moving the way it moves in a level (a patrol, a flight,
// hops, a charge, a swing, a shot) over a plain sky and ground, as MPEG-4 in an AVI file.
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Width = 192;
constexpr int Height = 112;
constexpr int FramesPerSecond = 12;
constexpr int ClipFrames = 48; // four seconds, then the player loops it
constexpr int GroundTop = 92;

enum class Motion { Patrol, Fly, Hop, Charge, Swoop, Swing, Shoot, Hover, Duck, Slither, Shy, Writhe, Homing };

struct Entry {
    const char* name;
    const char* sheet; // under sprites/
    std::vector<const char*> frames;
    Motion motion;
    int scale;
    const char* held = nullptr;  // a picture drawn over the body (a weapon on its arm)
    const char* shot = nullptr;  // the picture of what it fires, instead of a plain ball
    const char* trail = nullptr; // the picture of the parts that follow the head
    int trailParts = 0;
};

// One entry per enemy kind in the levels, bosses last; the names are the codex files' names.
const std::vector<Entry> kEntries = {
    {"Slime", "enemies/enemies.sheet.json", {"Slime_0"}, Motion::Patrol, 3},
    {"Bat", "enemies/enemies.sheet.json", {"Bat_0", "Bat_1"}, Motion::Fly, 3},
    {"Frog", "enemies/enemies.sheet.json", {"Frog_0"}, Motion::Hop, 3},
    {"Boar", "enemies/enemies.sheet.json", {"Boar_0", "Boar_1"}, Motion::Charge, 3},
    {"Hawk", "enemies/enemies.sheet.json", {"Hawk_0"}, Motion::Swoop, 3},
    {"Knight", "enemies/enemies.sheet.json", {"Knight_0"}, Motion::Patrol, 3},
    {"Swordsman", "enemies/enemies.sheet.json", {"Sword_0", "Sword_1", "Sword_2"}, Motion::Swing, 3},
    {"Gunner", "enemies/enemies.sheet.json", {"Gunner_0"}, Motion::Shoot, 3},
    {"CaveSlug", "act2/act2.sheet.json", {"Slug"}, Motion::Patrol, 3},
    {"CaveWorm", "act2/act2.sheet.json", {"WormHead"}, Motion::Writhe, 3, nullptr, nullptr, "WormBody", 4},
    {"Rocketeer", "enemies/enemies.sheet.json", {"Rocketeer_0"}, Motion::Homing, 3},
    {"Crossbowman", "act3/act3.sheet.json", {"Archer", "ArcherDraw"}, Motion::Shoot, 2, "Crossbow", "Bolt"},
    {"ShieldGuard", "act3/act3.sheet.json", {"GuardStand", "GuardCrouch"}, Motion::Duck, 2},
    {"BoneSerpent", "act3/act3.sheet.json", {"SerpentHead"}, Motion::Slither, 2, nullptr, nullptr, "SerpentBody", 3},
    {"Wisp", "act3/act3.sheet.json", {"Wisp_0", "Wisp_1"}, Motion::Shy, 2},
    {"CrimsonBlade",
     "bosses/bosses.sheet.json",
     {"Swordsman_Ready_0", "Swordsman_Ready_1", "Swordsman_Dash_0", "Swordsman_Dash_1", "Swordsman_Swing_0",
      "Swordsman_Swing_1", "Swordsman_Swing_2"},
     Motion::Swing,
     2},
    {"EmeraldWyrm", "bosses/bosses.sheet.json", {"Dragon_Fly_0", "Dragon_Fly_1"}, Motion::Hover, 2},
    {"VioletFiend",
     "bosses/bosses.sheet.json",
     {"Demon_Idle_0", "Demon_Idle_1", "Demon_Cast_0", "Demon_Cast_1"},
     Motion::Hover,
     2},
};

struct Rgb {
    std::uint8_t r, g, b;
};

struct Canvas {
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(Width * Height * 4, 255);

    void Put(int x, int y, Rgb c, float alpha = 1.0f) {
        if (x < 0 || y < 0 || x >= Width || y >= Height) return;
        std::uint8_t* p = &rgba[static_cast<std::size_t>((y * Width + x) * 4)];
        p[0] = static_cast<std::uint8_t>(p[0] + (c.r - p[0]) * alpha);
        p[1] = static_cast<std::uint8_t>(p[1] + (c.g - p[1]) * alpha);
        p[2] = static_cast<std::uint8_t>(p[2] + (c.b - p[2]) * alpha);
    }
};

struct Frame {
    int x, y, w, h;
};

// A sky that lightens towards the ground, a far hill line and a grass-topped floor.
void DrawBackdrop(Canvas& canvas) {
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float t = static_cast<float>(y) / GroundTop;
            Rgb sky{static_cast<std::uint8_t>(70 + 80 * t), static_cast<std::uint8_t>(120 + 70 * t), 215};
            const int hill = GroundTop - 14 - static_cast<int>(8 * std::sin(x * 0.05f) + 5 * std::sin(x * 0.13f + 1));
            if (y >= GroundTop + 4)
                canvas.Put(x, y, ((x / 4 + y / 4) % 5 == 0) ? Rgb{110, 72, 44} : Rgb{128, 86, 52});
            else if (y >= GroundTop)
                canvas.Put(x, y, Rgb{76, 170, 70});
            else if (y >= hill)
                canvas.Put(x, y, Rgb{96, 150, 110});
            else
                canvas.Put(x, y, sky);
        }
    }
}

// The sprite's pixels at `scale`, its feet at (cx, bottom); faced left when `flip`.
void DrawSprite(Canvas& canvas, const engine::Texture& sheet, const Frame& f, int cx, int bottom, int scale,
                bool flip) {
    const int left = cx - f.w * scale / 2;
    const int top = bottom - f.h * scale;
    for (int sy = 0; sy < f.h; ++sy) {
        for (int sx = 0; sx < f.w; ++sx) {
            const engine::Color c = sheet.GetPixel(f.x + (flip ? f.w - 1 - sx : sx), f.y + sy);
            if (c.a <= 0.0f) continue;
            const Rgb rgb{static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                          static_cast<std::uint8_t>(c.b * 255)};
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) canvas.Put(left + sx * scale + dx, top + sy * scale + dy, rgb, c.a);
        }
    }
}

// The sprite's pixels `size` times as large (any ratio, nearest pixel), centred on (cx, cy).
void DrawSpriteSized(Canvas& canvas, const engine::Texture& sheet, const Frame& f, int cx, int cy, float size,
                     bool flip) {
    const int w = static_cast<int>(f.w * size), h = static_cast<int>(f.h * size);
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const int sx = std::min(f.w - 1, static_cast<int>(dx / size));
            const int sy = std::min(f.h - 1, static_cast<int>(dy / size));
            const engine::Color c = sheet.GetPixel(f.x + (flip ? f.w - 1 - sx : sx), f.y + sy);
            if (c.a <= 0.0f) continue;
            const Rgb rgb{static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                          static_cast<std::uint8_t>(c.b * 255)};
            canvas.Put(cx - w / 2 + dx, cy - h / 2 + dy, rgb, c.a);
        }
    }
}

// A puff of grey smoke, fainter the older it is.
void DrawSmoke(Canvas& canvas, int cx, int cy, float alpha) {
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            if (x * x + y * y <= 4) canvas.Put(cx + x, cy + y, Rgb{200, 200, 205}, alpha);
}

void DrawShot(Canvas& canvas, int cx, int cy) {
    for (int y = -3; y <= 3; ++y)
        for (int x = -3; x <= 3; ++x)
            if (x * x + y * y <= 9)
                canvas.Put(cx + x, cy + y, x * x + y * y <= 2 ? Rgb{255, 250, 200} : Rgb{250, 150, 40});
}

// Where the sprite stands in frame i, which way it faces and which of its pictures it shows.
struct Pose {
    int cx;
    int bottom;
    bool flip;
    std::size_t picture;
};

Pose PoseAt(const Entry& entry, int i, int spriteHeight) {
    const float t = static_cast<float>(i) / ClipFrames; // 0..1 over the clip
    const std::size_t pictures = entry.frames.size();
    const float pingPong = t < 0.5f ? t * 2 : 2 - t * 2;
    const bool goingBack = t >= 0.5f;
    const int across = 30 + static_cast<int>(pingPong * (Width - 60));
    switch (entry.motion) {
    case Motion::Patrol:
        return {across, GroundTop, goingBack, static_cast<std::size_t>(i / 3) % pictures};
    case Motion::Fly:
        return {across, 50 + static_cast<int>(10 * std::sin(t * 12.566f)) + spriteHeight / 2, goingBack,
                static_cast<std::size_t>(i / 2) % pictures};
    case Motion::Hop: {
        const float hop = std::fmod(t * 4, 1.0f); // four hops
        return {across, GroundTop - static_cast<int>(36 * 4 * hop * (1 - hop)), goingBack, 0};
    }
    case Motion::Charge: {
        // Waits, then charges across; waits, then charges back.
        const float leg = std::fmod(t * 2, 1.0f);
        const float run = leg < 0.4f ? 0.0f : std::min(1.0f, (leg - 0.4f) / 0.35f);
        const int from = goingBack ? Width - 30 : 30, to = goingBack ? 30 : Width - 30;
        return {from + static_cast<int>((to - from) * run), GroundTop, goingBack,
                run > 0.0f && run < 1.0f ? static_cast<std::size_t>(i) % pictures : 0};
    }
    case Motion::Swoop: {
        // Glides high, dives to the ground mid-way across and climbs again.
        const float dive = std::sin(pingPong * 3.14159f);
        return {across, 40 + static_cast<int>(dive * (GroundTop - 40)), goingBack, 0};
    }
    case Motion::Swing: {
        // Walks in, swings through its pictures, walks on.
        const bool swinging = (i / 12) % 2 == 1;
        return {across, GroundTop, goingBack, swinging ? 1 + static_cast<std::size_t>(i / 2) % (pictures - 1) : 0};
    }
    case Motion::Shoot: // with a second picture, it draws just before each shot
        return {48, GroundTop, false, pictures > 1 && i % 16 <= 2 ? 1u : 0u};
    case Motion::Duck: // stands guard, then ducks behind its shield, and stands again
        return {Width / 2, GroundTop, false, static_cast<std::size_t>(i / 12) % pictures};
    case Motion::Slither: // flies back and forth along its path, weaving up and down
        return {across, 54 + static_cast<int>(10 * std::sin(t * 25.13f)) + spriteHeight / 2, goingBack, 0};
    case Motion::Writhe: // lies in one place on its ledge, its head swaying
        return {Width / 2 + 40 + static_cast<int>(3 * std::sin(t * 25.13f)), GroundTop + 4, false, 0};
    case Motion::Homing:
        return {40, GroundTop, false, 0};
    case Motion::Shy: {
        // Drifts after the hero (off to the right), darts up and away when close, and drifts back.
        const float u = std::fmod(t * 2, 1.0f);
        float x = 40, y = 62;
        if (u < 0.6f) {
            x = 40 + 100 * (u / 0.6f);
        } else if (u < 0.75f) {
            const float k = (u - 0.6f) / 0.15f;
            x = 140 - 50 * k;
            y = 62 - 34 * k;
        } else {
            const float k = (u - 0.75f) / 0.25f;
            x = 90 - 50 * k;
            y = 28 + 34 * k;
        }
        return {static_cast<int>(x), static_cast<int>(y) + spriteHeight / 2, false,
                static_cast<std::size_t>(i / 3) % pictures};
    }
    case Motion::Hover:
        return {Width / 2 + static_cast<int>(40 * std::sin(t * 6.283f)),
                60 + static_cast<int>(6 * std::sin(t * 18.85f)) + spriteHeight / 2, std::cos(t * 6.283f) < 0,
                static_cast<std::size_t>(i / 4) % pictures};
    }
    return {across, GroundTop, false, 0};
}

// Where a homing missile is, `k` of the way (0..1) from the muzzle to the hero off to the right:
// it climbs first, then turns down onto its target.
void MissileAt(const Pose& from, float k, int& x, int& y) {
    const int startX = from.cx + 16, startY = from.bottom - 26;
    const int targetX = Width - 16, targetY = GroundTop - 14;
    x = startX + static_cast<int>((targetX - startX) * k);
    y = startY + static_cast<int>((targetY - startY) * k * k - 44 * std::sin(k * 3.14159f));
}

struct Point {
    int x, y;
};

// The centres of the parts that follow the head, nearest first.
std::vector<Point> PartsAt(const Entry& entry, int i, int height, const Pose& head) {
    std::vector<Point> parts;
    for (int part = 1; part <= entry.trailParts; ++part) {
        if (entry.motion == Motion::Writhe) {
            // Laid out behind the head, rippling.
            const float phase = static_cast<float>(i) / ClipFrames * 25.13f - static_cast<float>(part) * 0.9f;
            parts.push_back(
                {head.cx - part * 9 * entry.scale, head.bottom - height / 2 + static_cast<int>(3 * std::sin(phase))});
        } else {
            // Where the head was a few frames before; the clip loops, so the first frames' parts
            // trail from its last frames.
            const Pose was = PoseAt(entry, (i - part * 3 + ClipFrames * 4) % ClipFrames, height);
            parts.push_back({was.cx, was.bottom - height / 2});
        }
    }
    return parts;
}

std::map<std::string, Frame> ReadSheet(const std::filesystem::path& file, std::string& image, std::string& error) {
    std::map<std::string, Frame> frames;
    std::ifstream in(file);
    const nlohmann::json sheet = nlohmann::json::parse(in, nullptr, false);
    if (sheet.is_discarded() || !sheet.contains("frames")) {
        error = "cannot read sprite sheet " + file.string();
        return frames;
    }
    image = sheet["meta"]["image"].get<std::string>();
    for (const auto& [name, entry] : sheet["frames"].items()) {
        const auto& f = entry["frame"];
        frames[name] = {f["x"].get<int>(), f["y"].get<int>(), f["w"].get<int>(), f["h"].get<int>()};
    }
    return frames;
}

class ClipWriter {
public:
    ~ClipWriter() {
        av_packet_free(&_packet);
        av_frame_free(&_frame);
        avcodec_free_context(&_codec);
        sws_freeContext(_scaler);
        if (_format && _format->pb) avio_closep(&_format->pb);
        avformat_free_context(_format);
    }

    bool Open(const std::filesystem::path& file, std::string& error) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec) return Fail(error, "no MPEG-4 encoder");
        if (avformat_alloc_output_context2(&_format, nullptr, "avi", file.string().c_str()) < 0)
            return Fail(error, "no AVI muxer");
        _stream = avformat_new_stream(_format, nullptr);
        _codec = avcodec_alloc_context3(codec);
        _codec->width = Width;
        _codec->height = Height;
        _codec->time_base = {1, FramesPerSecond};
        _codec->framerate = {FramesPerSecond, 1};
        _codec->pix_fmt = AV_PIX_FMT_YUV420P;
        _codec->gop_size = FramesPerSecond;
        _codec->bit_rate = 300000;
        // Same output from the same pictures on every run.
        _codec->flags |= AV_CODEC_FLAG_BITEXACT;
        _format->flags |= AVFMT_FLAG_BITEXACT;
        if (_format->oformat->flags & AVFMT_GLOBALHEADER) _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(_codec, codec, nullptr) < 0 || avcodec_parameters_from_context(_stream->codecpar, _codec) < 0)
            return Fail(error, "cannot open the encoder");
        _stream->time_base = _codec->time_base;
        if (avio_open(&_format->pb, file.string().c_str(), AVIO_FLAG_WRITE) < 0)
            return Fail(error, "cannot write " + file.string());
        if (avformat_write_header(_format, nullptr) < 0) return Fail(error, "cannot write the header");
        _frame = av_frame_alloc();
        _packet = av_packet_alloc();
        _frame->format = _codec->pix_fmt;
        _frame->width = Width;
        _frame->height = Height;
        if (av_frame_get_buffer(_frame, 0) < 0) return Fail(error, "no frame buffer");
        _scaler = sws_getContext(Width, Height, AV_PIX_FMT_RGBA, Width, Height, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr,
                                 nullptr, nullptr);
        return _scaler ? true : Fail(error, "no colour converter");
    }

    bool Add(const Canvas& canvas, std::string& error) {
        if (av_frame_make_writable(_frame) < 0) return Fail(error, "frame not writable");
        const std::uint8_t* source[] = {canvas.rgba.data()};
        const int stride[] = {Width * 4};
        sws_scale(_scaler, source, stride, 0, Height, _frame->data, _frame->linesize);
        _frame->pts = _next++;
        if (avcodec_send_frame(_codec, _frame) < 0) return Fail(error, "encoding failed");
        Drain();
        return true;
    }

    bool Finish(std::string& error) {
        avcodec_send_frame(_codec, nullptr);
        Drain();
        return av_write_trailer(_format) == 0 ? true : Fail(error, "cannot finish the file");
    }

private:
    static bool Fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }
    void Drain() {
        while (avcodec_receive_packet(_codec, _packet) == 0) {
            av_packet_rescale_ts(_packet, _codec->time_base, _stream->time_base);
            _packet->stream_index = _stream->index;
            av_interleaved_write_frame(_format, _packet);
        }
    }

    AVFormatContext* _format = nullptr;
    AVStream* _stream = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    std::int64_t _next = 0;
};

bool WriteClip(const std::filesystem::path& content, const Entry& entry, std::string& error) {
    std::string image;
    const std::filesystem::path sheetFile = content / "sprites" / entry.sheet;
    const auto frames = ReadSheet(sheetFile, image, error);
    if (frames.empty()) return false;
    auto texture = engine::Texture::Load(sheetFile.parent_path() / image, error);
    if (!texture) return false;
    auto picture = [&](const char* name, Frame& out) {
        auto found = frames.find(name);
        if (found == frames.end()) {
            error = std::string("no frame '") + name + "' in " + sheetFile.string();
            return false;
        }
        out = found->second;
        return true;
    };
    std::vector<Frame> pictures(entry.frames.size());
    for (std::size_t k = 0; k < pictures.size(); ++k)
        if (!picture(entry.frames[k], pictures[k])) return false;
    Frame held{}, shot{}, trail{};
    if ((entry.held && !picture(entry.held, held)) || (entry.shot && !picture(entry.shot, shot)) ||
        (entry.trail && !picture(entry.trail, trail)))
        return false;
    const std::filesystem::path out = content / "video" / "codex" / (std::string(entry.name) + ".avi");
    std::filesystem::create_directories(out.parent_path());
    ClipWriter writer;
    if (!writer.Open(out, error)) return false;
    for (int i = 0; i < ClipFrames; ++i) {
        Canvas canvas;
        DrawBackdrop(canvas);
        const int height = pictures[0].h * entry.scale;
        const Pose pose = PoseAt(entry, i, height);
        const std::vector<Point> parts = PartsAt(entry, i, height, pose);
        for (std::size_t part = parts.size(); part-- > 0;) {
            // A flier's parts shrink towards its tail; a crawler's are all alike.
            const float shrink = entry.motion == Motion::Writhe ? 0.0f : 0.16f * static_cast<float>(part);
            DrawSpriteSized(canvas, *texture, trail, parts[part].x, parts[part].y,
                            static_cast<float>(entry.scale) * (1.0f - shrink), pose.flip);
        }
        DrawSprite(canvas, *texture, pictures[pose.picture], pose.cx, pose.bottom, entry.scale, pose.flip);
        if (entry.held) DrawSprite(canvas, *texture, held, pose.cx, pose.bottom, entry.scale, pose.flip);
        if (entry.motion == Motion::Shoot) {
            const int flight = i % 16; // a shot every 16 frames, flying right
            if (flight > 2 && entry.shot)
                DrawSprite(canvas, *texture, shot, pose.cx + 16 + flight * 9, pose.bottom, entry.scale, false);
            else if (flight > 2)
                DrawShot(canvas, pose.cx + 20 + flight * 9, pose.bottom - 26);
        }
        if (entry.motion == Motion::Homing) {
            const int flight = i % 24 - 2; // a missile every two seconds, 18 frames in the air
            for (int puff = 4; puff >= 0 && flight >= 0 && flight <= 18; --puff) {
                if (flight - puff * 2 < 0) continue;
                int x = 0, y = 0;
                MissileAt(pose, static_cast<float>(flight - puff * 2) / 18, x, y);
                if (puff == 0)
                    DrawShot(canvas, x, y);
                else
                    DrawSmoke(canvas, x, y, 0.8f - 0.15f * static_cast<float>(puff));
            }
        }
        if (!writer.Add(canvas, error)) return false;
    }
    if (!writer.Finish(error)) return false;
    std::cout << out.string() << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::cout << "usage: codexclips CONTENT_DIR\n";
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path content = argv[1];
    for (const Entry& entry : kEntries) {
        std::string error;
        if (!WriteClip(content, entry, error)) {
            std::cerr << "codexclips: " << entry.name << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}
