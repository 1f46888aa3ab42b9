#pragma once
// Little-endian numbers read from a byte array without reading past its end:
// a read beyond the end gives 0, as the memory of a fresh bitmap would.

#include <QByteArray>

#include <cstdint>

namespace pictures {

class Bytes {
public:
    explicit Bytes(const QByteArray& data) : m_data(data) {}

    qsizetype size() const { return m_data.size(); }
    bool has(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at <= m_data.size() - count; }
    uint8_t u8(qsizetype at) const { return has(at, 1) ? static_cast<uint8_t>(m_data[at]) : 0; }
    uint16_t u16(qsizetype at) const { return uint16_t(u8(at) | (u8(at + 1) << 8)); }
    uint32_t u32(qsizetype at) const { return uint32_t(u16(at)) | (uint32_t(u16(at + 2)) << 16); }
    int32_t i32(qsizetype at) const { return static_cast<int32_t>(u32(at)); }
    const QByteArray& data() const { return m_data; }

private:
    const QByteArray& m_data;
};

} // namespace pictures
