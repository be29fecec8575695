#include "platform/graphics/canvas_recording.h"

namespace platform {

namespace {
thread_local CanvasRecording* currentRecording = nullptr;
}

CanvasRecording::CanvasRecording() : previous_(currentRecording)
{
    currentRecording = this;
}

CanvasRecording::~CanvasRecording()
{
    currentRecording = previous_;
}

CanvasRecording* CanvasRecording::Current()
{
    return currentRecording;
}

void RecordCanvasCall(const TCanvas& canvas, CanvasCall::Op op, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                      std::int32_t y2, const QString& text, std::int64_t result)
{
    if (CanvasRecording* recording = CanvasRecording::Current())
        recording->Add(CanvasCall{op, x1, y1, x2, y2, text, canvas.Brush, canvas.Pen, canvas.Font, result});
}

} // namespace platform
