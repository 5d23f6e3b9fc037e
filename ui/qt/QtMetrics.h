// The window's sizes and colours (FormMetrics.h) in Qt's types.
#pragma once

#include <QColor>
#include <QSize>
#include <cstdint>

#include "FormMetrics.h"

constexpr QSize ToQSize(lexivane::form::Extent extent) { return {extent.width, extent.height}; }

// A colour given as 0x00BBGGRR.
inline QColor ToQColor(uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
