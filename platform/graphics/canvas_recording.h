// A test hook: the canvas calls made on a thread, with the drawing state
// each used, recorded while a CanvasRecording exists.
#pragma once

#include "platform/graphics/canvas.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// One recorded canvas call with the drawing state it used; see CanvasRecording.
struct CanvasCall {
    enum class Op { FillRect, Ellipse, TextOut, TextWidth, TextHeight, Draw };
    Op op;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
    TBrush brush;
    TPen pen;
    TFont font;
    std::int64_t result = 0; // the measured value of TextWidth and TextHeight
};

// While one exists, every canvas call on this thread is recorded into it.
class CanvasRecording {
public:
    CanvasRecording();
    ~CanvasRecording();
    CanvasRecording(const CanvasRecording&) = delete;
    CanvasRecording& operator=(const CanvasRecording&) = delete;
    const std::vector<CanvasCall>& Calls() const { return calls_; }
    static CanvasRecording* Current();
    void Add(CanvasCall call) { calls_.push_back(std::move(call)); }

private:
    std::vector<CanvasCall> calls_;
    CanvasRecording* previous_;
};

// Adds the call, with the canvas's current brush, pen and font, to this
// thread's recording if there is one.
void RecordCanvasCall(const TCanvas& canvas, CanvasCall::Op op, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                      std::int32_t y2, const QString& text = {}, std::int64_t result = 0);

} // namespace platform
