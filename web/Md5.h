#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// MD5 (RFC 1321), for the frames' digests: the desktop's tests record every
// frame of a run as the MD5 of its rows, and the page must give the same
// strings without a library that the site would carry only for this.
class Md5 {
public:
    Md5();
    void add(const std::uint8_t* data, std::size_t size);
    // Lower-case hex; the digest is finished and the object spent.
    std::string hex();

private:
    void block(const std::uint8_t* p);

    std::array<std::uint32_t, 4> m_h;
    std::array<std::uint8_t, 64> m_buffer{};
    std::size_t m_used = 0;
    std::uint64_t m_length = 0;
};
