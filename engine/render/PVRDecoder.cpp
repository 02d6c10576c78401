/*
 * Turns the bytes of a PVR texture, bare or inside a CCZ wrapper, into 8-bit RGBA pixels, or finds
 * only its size. Both public calls first test the magic, then remove the wrapper if there is one,
 * and then parse the PVR header. The two header versions fill the same Header, so the pixel loop
 * works from a channel Layout and knows nothing of versions. Every check of sizes and offsets
 * comes before the pixel loop, which has none of its own. A refusal travels up as false with a
 * phrase in `problem`; no state is kept between calls.
 */
#include "engine/render/PVRDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kCczHeader = 16;
constexpr std::size_t kPvrHeader = 52;
constexpr std::uint32_t kPvr3Version = 0x03525650;  // "PVR" 3 as a little-endian word
constexpr std::uint32_t kPvr3Premultiplied = 0x02;
constexpr std::uint32_t kPvr2Twiddled = 1u << 9;
constexpr std::uint32_t kCczZlib = 0;
constexpr std::uint32_t kCczNewestVersion = 2;
// The largest inflated texture read: the largest picture Image accepts at 32
// bits a pixel with its mipmaps, and room for metadata.
constexpr std::uint64_t kMaxInflated = 4096ull * 4096ull * 4 * 4 / 3 + (1u << 20);

// The length test comes first, so memcmp never reads past an input shorter than the magic.
bool startsWith(const std::uint8_t* data, std::size_t length, const char* magic) {
  std::size_t size = std::strlen(magic);
  return length >= size && std::memcmp(data, magic, size) == 0;
}

// Builds the word byte by byte, so neither the alignment of `p` nor the byte order of the machine
// matters. The caller must have checked that four bytes are there. PVR fields are read with this
// one, CCZ fields with the big-endian readers below.
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         std::uint32_t(p[3]);
}

std::uint32_t be16(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 8) | std::uint32_t(p[1]);
}

// Every value reaches snprintf as unsigned long long, so `format` may use only the ll conversions
// (%llu, %02llx) and at most three of them. Values the format does not mention are ignored, and a
// text longer than 159 characters is cut.
std::string printed(const char* format, unsigned long long a, unsigned long long b = 0,
                    unsigned long long c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

bool isCcz(const std::uint8_t* data, std::size_t length) {
  return startsWith(data, length, "CCZ!") || startsWith(data, length, "CCZp");
}

bool isPvr3(const std::uint8_t* data, std::size_t length) {
  return length >= 4 && le32(data) == kPvr3Version;
}

// The version 2 magic is the last field read here, bytes 44 to 47, hence the 48. The full 52 bytes
// are asked for later, in readPvr2Header, so a header cut just after its magic is reported as
// truncated.
bool isPvr2(const std::uint8_t* data, std::size_t length) {
  return length >= 48 && std::memcmp(data + 44, "PVR!", 4) == 0;
}

// One channel of an uncompressed layout, in memory order: with 8 bits a
// channel each takes a byte; otherwise the pixel is one little-endian word
// and the first channel holds its highest bits (the GL packed layouts).
struct Channel {
  char name = 0;  // r g b a, l (luminance) or i (intensity)
  int bits = 0;
};

// Only the first `count` channels mean anything. `bits` must be the sum of their bits:
// decodePixels takes the pixel size from it and shifts down from it.
struct Layout {
  Channel channels[4];
  int count = 0;
  int bits = 0;
};

// Names a layout for messages: channels of 5, 6 and 5 bits give "r5g6b5".
std::string layoutName(const Layout& layout) {
  std::string name;
  for (int k = 0; k < layout.count; ++k) {
    name += layout.channels[k].name;
    name += std::to_string(layout.channels[k].bits);
  }
  return name;
}

// Accepts the layouts decodePixels can handle. Only version 3 headers need it, as they spell out
// their channels freely; version 2 layouts come from the fixed table in pvr2Layout.
bool checkLayout(const Layout& layout, std::string& problem) {
  bool allBytes = true;
  for (int k = 0; k < layout.count; ++k) {
    const Channel& channel = layout.channels[k];
    // strchr also finds the terminating zero of its string, so a channel with bits but no name
    // needs the second test.
    if (!std::strchr("rgbali", channel.name) || channel.name == 0) {
      problem = printed("channel %llu of the pixel format is not a colour, alpha or luminance", k);
      return false;
    }
    // expand divides by a number that is zero for 0 bits, and a result has to fit one byte, so
    // both ends are refused here.
    if (channel.bits < 1 || channel.bits > 8) {
      problem = "pixel format " + layoutName(layout) +
                " has a channel of no or more than 8 bits, not decoded";
      return false;
    }
    allBytes = allBytes && channel.bits == 8;
  }
  // Above 16 bits each channel must be a whole byte: four channels of 6 bits add up to 24 and are
  // still refused. At 8 or 16 bits any split passes, so 4+4+4+4 is taken and 4+4+4, with 12 bits,
  // is not.
  const int bits = layout.bits;
  if (layout.count == 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
      (bits > 16 && !allBytes)) {
    problem = "pixel format " + layoutName(layout) + " is not a whole-byte packing, not decoded";
    return false;
  }
  return true;
}

// Adds up `bits` while copying, which keeps the two in step. The list may hold at most four
// channels, the size of the array.
Layout layoutOf(std::initializer_list<Channel> channels) {
  Layout layout;
  for (const Channel& channel : channels) {
    layout.channels[layout.count++] = channel;
    layout.bits += channel.bits;
  }
  return layout;
}

// Null means the type is not in this list, which lets pvr2Layout word its refusal differently.
const char* pvr2CompressedName(std::uint32_t type) {
  switch (type) {
    case 0x0c:
    case 0x18:
      return "PVRTC 2 bpp";
    case 0x0d:
    case 0x19:
      return "PVRTC 4 bpp";
    case 0x20:
      return "DXT1";
    case 0x21:
      return "DXT2";
    case 0x22:
      return "DXT3";
    case 0x23:
      return "DXT4";
    case 0x24:
      return "DXT5";
    case 0x36:
      return "ETC1";
    default:
      return nullptr;
  }
}

// Channels are listed in the order Channel describes: for 0x13 red takes the top five bits of the
// word, while for 0x1a blue is the first byte in memory. `problem` is written only on refusal.
bool pvr2Layout(std::uint32_t type, Layout& layout, std::string& problem) {
  switch (type) {
    case 0x10:
      layout = layoutOf({{'r', 4}, {'g', 4}, {'b', 4}, {'a', 4}});
      return true;
    case 0x11:
      layout = layoutOf({{'r', 5}, {'g', 5}, {'b', 5}, {'a', 1}});
      return true;
    case 0x12:
      layout = layoutOf({{'r', 8}, {'g', 8}, {'b', 8}, {'a', 8}});
      return true;
    case 0x13:
      layout = layoutOf({{'r', 5}, {'g', 6}, {'b', 5}});
      return true;
    case 0x15:
      layout = layoutOf({{'r', 8}, {'g', 8}, {'b', 8}});
      return true;
    case 0x16:
      layout = layoutOf({{'l', 8}});
      return true;
    case 0x17:
      layout = layoutOf({{'l', 8}, {'a', 8}});
      return true;
    case 0x1a:
      layout = layoutOf({{'b', 8}, {'g', 8}, {'r', 8}, {'a', 8}});
      return true;
    case 0x1b:
      layout = layoutOf({{'a', 8}});
      return true;
  }
  if (const char* name = pvr2CompressedName(type)) {
    problem = std::string(name) + " is a compressed pixel format, not decoded";
  } else {
    problem =
        printed("pixel type 0x%02llx is not an uncompressed format this engine decodes", type);
  }
  return false;
}

// The position in the table is the format number, so entries must not be reordered or left out.
// The table covers 0 to 26, 27 to 40 are the ASTC block sizes, and anything higher is given by
// number.
std::string pvr3CompressedName(std::uint32_t format) {
  static const char* const kNames[] = {"PVRTC 2 bpp RGB",
                                       "PVRTC 2 bpp RGBA",
                                       "PVRTC 4 bpp RGB",
                                       "PVRTC 4 bpp RGBA",
                                       "PVRTC-II 2 bpp",
                                       "PVRTC-II 4 bpp",
                                       "ETC1",
                                       "DXT1",
                                       "DXT2",
                                       "DXT3",
                                       "DXT4",
                                       "DXT5",
                                       "BC4",
                                       "BC5",
                                       "BC6",
                                       "BC7",
                                       "UYVY",
                                       "YUY2",
                                       "1 bpp",
                                       "RGB9E5",
                                       "RGBG8888",
                                       "GRGB8888",
                                       "ETC2 RGB",
                                       "ETC2 RGBA",
                                       "ETC2 RGB A1",
                                       "EAC R11",
                                       "EAC RG11"};
  if (format < std::size(kNames)) return kNames[format];
  if (format <= 40) return "ASTC";
  return "format " + std::to_string(format);
}

// What both header versions give: the size, the pixel layout and where the
// top level of the first surface starts.
struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  Layout layout;
  // Stays at 52 for version 2; version 3 adds the length of its metadata.
  std::uint64_t dataOffset = kPvrHeader;
  std::uint64_t dataLength = 0;  // bytes the header says follow it (version 2)
  bool hasDataLength = false;
  bool premultiplied = false;
};

// Fills `header` from a version 2 header. The size it stores is still unchecked; readHeader does
// that for both versions.
bool readPvr2Header(const std::uint8_t* data, std::size_t length, Header& header,
                    std::string& problem) {
  if (length < kPvrHeader) {
    problem = "the PVR header is truncated";
    return false;
  }
  if (le32(data) != kPvrHeader) {
    problem = printed("the PVR header length %llu is not 52", le32(data));
    return false;
  }
  header.height = le32(data + 4);
  header.width = le32(data + 8);
  const std::uint32_t flags = le32(data + 16);
  header.dataLength = le32(data + 20);
  header.hasDataLength = true;
  // The low byte of the flags is the pixel type, the bits above it are options. The type is looked
  // at first, so a compressed texture that is also twiddled is refused by the name of its format.
  if (!pvr2Layout(flags & 0xff, header.layout, problem)) return false;
  if (flags & kPvr2Twiddled) {
    problem = "a twiddled pixel layout is not decoded";
    return false;
  }
  return true;
}

// The pixel format is 64 bits wide, read as two words: `names` holds one letter per byte and
// `widths` the bits of the channel in the same byte position. When `widths` is zero, `names` is
// instead the number of a compressed format.
bool readPvr3Header(const std::uint8_t* data, std::size_t length, Header& header,
                    std::string& problem) {
  if (length < kPvrHeader) {
    problem = "the PVR header is truncated";
    return false;
  }
  const std::uint32_t flags = le32(data + 4);
  const std::uint32_t names = le32(data + 8);
  const std::uint32_t widths = le32(data + 12);
  const std::uint32_t channelType = le32(data + 20);
  header.height = le32(data + 24);
  header.width = le32(data + 28);
  const std::uint32_t depth = le32(data + 32);
  // Added in 64 bits, so a metadata length close to 2^32 cannot wrap to a small offset. decodeBare
  // compares the sum with the length.
  header.dataOffset = kPvrHeader + std::uint64_t(le32(data + 48));
  header.premultiplied = (flags & kPvr3Premultiplied) != 0;
  if (widths == 0) {
    problem = pvr3CompressedName(names) + " is a compressed pixel format, not decoded";
    return false;
  }
  // Unsigned integer kinds are even (normalised or not); odd ones are signed,
  // 12 and beyond float.
  if (channelType % 2 != 0 || channelType > 10) {
    problem = printed("channel type %llu (signed or float) is not decoded", channelType);
    return false;
  }
  if (depth > 1) {
    problem = printed("a volume texture (depth %llu) is not decoded", depth);
    return false;
  }
  // Names 'r', 'g', 'b', 0 with widths 5, 6, 5, 0 give three channels and 16 bits. The lowest byte
  // is the first channel.
  Layout layout;
  for (int k = 0; k < 4; ++k) {
    const int bits = int((widths >> (8 * k)) & 0xff);
    const char name = char((names >> (8 * k)) & 0xff);
    // Only a position empty in both words is skipped. A name without bits, or bits without a name,
    // is kept so that checkLayout refuses it.
    if (bits == 0 && name == 0) continue;
    layout.channels[layout.count++] = {name, bits};
    layout.bits += bits;
  }
  header.layout = layout;
  return checkLayout(layout, problem);
}

bool readHeader(const std::uint8_t* data, std::size_t length, Header& header,
                std::string& problem) {
  bool read = false;
  if (isPvr3(data, length)) {
    read = readPvr3Header(data, length, header, problem);
  } else if (isPvr2(data, length)) {
    read = readPvr2Header(data, length, header, problem);
  } else {
    problem = "the PVR magic is missing";
    return false;
  }
  // The size is tested while still unsigned, before the callers turn it into int and before
  // decodeBare multiplies it.
  if (read && !Image::isAcceptableSize(header.width, header.height)) {
    problem = printed("the size %llux%llu is refused", header.width, header.height);
    return false;
  }
  return read;
}

// The wrapper's announced size, after checking its header.
bool readCczHeader(const std::uint8_t* data, std::size_t length, std::uint64_t& announced,
                   std::string& problem) {
  if (length < kCczHeader) {
    problem = "the CCZ header is truncated";
    return false;
  }
  // isCcz lets this magic through so that the refusal can say why, instead of reporting unknown
  // data.
  if (startsWith(data, length, "CCZp")) {
    problem = "an enciphered CCZ wrapper is not read";
    return false;
  }
  if (be16(data + 4) != kCczZlib) {
    problem = printed("CCZ compression %llu is not zlib", be16(data + 4));
    return false;
  }
  if (be16(data + 6) > kCczNewestVersion) {
    problem = printed("CCZ version %llu is not read", be16(data + 6));
    return false;
  }
  // This bound limits what inflateCcz may allocate, and keeps its one extra byte and its casts to
  // uInt in range. Less than a PVR header cannot be a texture.
  announced = be32(data + 12);
  if (announced < kPvrHeader || announced > kMaxInflated) {
    problem =
        printed("the CCZ wrapper announces %llu bytes, no texture this engine reads", announced);
    return false;
  }
  return true;
}

// Inflates the wrapper's stream: `wanted` bytes, and with `whole` the stream
// must end exactly there. The output grows with what the stream gives, so a
// small file announcing much costs little.
bool inflateCcz(const std::uint8_t* data, std::size_t length, std::uint64_t wanted, bool whole,
                std::vector<std::uint8_t>& out, std::string& problem) {
  // The zeroed struct matters: inflateInit reads the allocator fields, and null there selects
  // zlib's own.
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    problem = "zlib cannot start";
    return false;
  }
  // The cast only satisfies zlib's type; inflate does not write to its input.
  stream.next_in = const_cast<Bytef*>(data + kCczHeader);
  // readCczHeader must have passed before this, or the subtraction would wrap for inputs under 16
  // bytes. zlib counts input in uInt, hence the cap.
  stream.avail_in = uInt(std::min<std::size_t>(length - kCczHeader, UINT_MAX));
  // One byte more than announced shows a stream that runs on.
  const std::size_t capacity = std::size_t(whole ? wanted + 1 : wanted);
  out.clear();
  int status = Z_OK;
  // Each pass doubles the buffer from 64 KiB up to the capacity. For 200000 announced bytes the
  // sizes are 65536, 131072 and 200001; for the 52 bytes readSize asks for, one pass of 52 can be
  // enough. When input runs out early, a pass without progress gives Z_BUF_ERROR and ends the
  // loop.
  while (status == Z_OK && out.size() < capacity) {
    const std::size_t before = out.size();
    const std::size_t grown = std::min(capacity, std::max<std::size_t>(before * 2, 64 * 1024));
    out.resize(grown);
    stream.next_out = out.data() + before;
    stream.avail_out = uInt(grown - before);
    status = inflate(&stream, Z_NO_FLUSH);
    // Cut back to what was written, so that out.size() is the count of inflated bytes in the next
    // pass and in the tests after the loop.
    out.resize(grown - stream.avail_out);
  }
  inflateEnd(&stream);
  // Z_BUF_ERROR is let through because it means missing input, reported further down as
  // truncation. A stream asking for a preset dictionary lands here as damaged.
  if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
    problem = "the zlib stream is damaged";
    return false;
  }
  if (!whole && out.size() >= wanted) return true;
  if (out.size() > wanted) {
    problem = printed("the zlib stream inflates to more than the %llu bytes announced", wanted);
    return false;
  }
  if (status == Z_STREAM_END) {
    if (out.size() == wanted) return true;
    problem = printed("the zlib stream inflates to %llu bytes, not the %llu announced", out.size(),
                      wanted);
    return false;
  }
  // Reached also when all the wanted bytes came out but the stream's end and checksum did not;
  // such a texture is refused as well.
  problem = printed("the zlib stream is truncated after %llu of %llu bytes", out.size(), wanted);
  return false;
}

// Scales a value of `bits` bits to 0..255, rounding to nearest: 16 of 31 gives (16 * 255 + 15) /
// 31 = 132. Zero stays 0 and the highest value becomes 255, so one-bit alpha is either clear or
// opaque. `bits` must be at least 1.
std::uint8_t expand(std::uint32_t value, int bits) {
  const std::uint32_t top = (1u << bits) - 1;
  return std::uint8_t((value * 255 + top / 2) / top);
}

// A channel's value into the RGBA colour: luminance into the three
// colours, intensity into them and alpha.
void assign(char name, std::uint8_t value, std::uint8_t (&colour)[4]) {
  static constexpr char kOrder[] = "rgba";
  if (name == 'l' || name == 'i') colour[0] = colour[1] = colour[2] = value;
  if (name == 'i') colour[3] = value;
  // The position in kOrder is the index in `colour`. The test of `name` keeps a zero name from
  // matching the string's end and writing past the array; 'l' and 'i' are not found here.
  if (const char* at = std::strchr(kOrder, name); at && name) colour[at - kOrder] = value;
}

// Reads `count` pixels of layout.bits / 8 bytes each without any bounds check; decodeBare makes
// sure that `source` holds them.
void decodePixels(const Layout& layout, const std::uint8_t* source, std::size_t count,
                  std::vector<std::uint8_t>& rgba) {
  const int bytes = layout.bits / 8;
  bool allBytes = true;
  for (int k = 0; k < layout.count; ++k) allBytes = allBytes && layout.channels[k].bits == 8;
  rgba.resize(count * 4);
  for (std::size_t p = 0; p < count; ++p) {
    const std::uint8_t* pixel = source + p * bytes;
    std::uint32_t word = 0;
    for (int b = 0; b < bytes; ++b) word |= std::uint32_t(pixel[b]) << (8 * b);
    // Channels the layout lacks keep these values: no alpha means opaque, and an alpha-only
    // texture comes out black with varying alpha.
    std::uint8_t colour[4] = {0, 0, 0, 255};
    int shift = layout.bits;
    // For r5g6b5 the shifts are 11, 5 and 0, so the word 0xF800 gives red 31, expanded to 255, and
    // an opaque pure red pixel.
    for (int k = 0; k < layout.count; ++k) {
      const Channel& channel = layout.channels[k];
      shift -= channel.bits;
      // Whole-byte layouts go by memory order. Shifting would reverse them, since the first byte
      // is the lowest of a little-endian word but the first channel the highest.
      const std::uint8_t value =
          allBytes ? pixel[k] : expand((word >> shift) & ((1u << channel.bits) - 1), channel.bits);
      assign(channel.name, value, colour);
    }
    std::memcpy(rgba.data() + p * 4, colour, 4);
  }
}

// Decodes a texture without a wrapper. `out` is touched only once all the checks have passed.
bool decodeBare(const std::uint8_t* data, std::size_t length, bool declaredPremultiplied,
                PVRDecoder::Picture& out, std::string& problem) {
  Header header;
  if (!readHeader(data, length, header, problem)) return false;
  // readHeader has refused anything shorter than the header, so this cannot wrap.
  const std::uint64_t holds = length - kPvrHeader;
  if (header.hasDataLength && header.dataLength > holds) {
    problem = printed("the header announces %llu bytes of data, the file holds %llu",
                      header.dataLength, holds);
    return false;
  }
  // Must precede the subtraction below, which would wrap if the offset lay beyond the end.
  if (header.dataOffset > length) {
    problem =
        printed("the metadata runs past the end (%llu of %llu bytes)", header.dataOffset, length);
    return false;
  }
  const std::uint64_t pixels = std::uint64_t(header.width) * header.height;
  // 100 by 50 pixels of 16 bits need 5000 * 2 = 10000 bytes. More data than needed is fine, as
  // smaller levels may follow the first.
  const std::uint64_t needed = pixels * std::uint64_t(header.layout.bits / 8);
  const std::uint64_t available =
      header.hasDataLength ? header.dataLength : length - header.dataOffset;
  if (needed > available) {
    problem = printed("the header announces %llu pixels of %llu bytes, the data holds %llu", pixels,
                      needed, available);
    return false;
  }
  decodePixels(header.layout, data + header.dataOffset, std::size_t(pixels), out.rgba);
  out.width = int(header.width);
  out.height = int(header.height);
  // Either source is enough; the caller's declaration cannot switch off the flag of the file.
  out.premultiplied = header.premultiplied || declaredPremultiplied;
  return true;
}

}  // namespace

bool PVRDecoder::recognises(const std::uint8_t* data, std::size_t length) {
  return data && (isCcz(data, length) || isPvr3(data, length) || isPvr2(data, length));
}

// Answers from the header alone. A size here does not promise that decode succeeds, since the
// amount of pixel data is not compared with it.
std::optional<PixelSize> PVRDecoder::readSize(const std::uint8_t* data, std::size_t length) {
  if (!recognises(data, length)) return std::nullopt;
  std::string problem;
  // Declared outside the branch because `data` points into it until readHeader is done.
  std::vector<std::uint8_t> inflated;
  if (isCcz(data, length)) {
    std::uint64_t announced = 0;
    if (!readCczHeader(data, length, announced, problem) ||
        !inflateCcz(data, length, kPvrHeader, false, inflated, problem)) {
      return std::nullopt;
    }
    data = inflated.data();
    length = inflated.size();
  }
  Header header;
  if (!readHeader(data, length, header, problem)) return std::nullopt;
  return PixelSize{int(header.width), int(header.height)};
}

// Starts by emptying `out`, so after a refusal it holds no earlier picture.
bool PVRDecoder::decode(const std::uint8_t* data, std::size_t length, bool declaredPremultiplied,
                        Picture& out, std::string& problem) {
  out = Picture();
  if (!recognises(data, length)) {
    problem = "neither a CCZ wrapper nor a PVR header";
    return false;
  }
  if (!isCcz(data, length)) return decodeBare(data, length, declaredPremultiplied, out, problem);
  std::uint64_t announced = 0;
  std::vector<std::uint8_t> inflated;
  if (!readCczHeader(data, length, announced, problem) ||
      !inflateCcz(data, length, announced, true, inflated, problem)) {
    return false;
  }
  // A second wrapper inside the first passes this test but is not unwrapped: readHeader looks for
  // the PVR magics only.
  if (!recognises(inflated.data(), inflated.size())) {
    problem = "the CCZ wrapper holds no PVR texture";
    return false;
  }
  return decodeBare(inflated.data(), inflated.size(), declaredPremultiplied, out, problem);
}

}  // namespace engine
