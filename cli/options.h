// The command-line renderer's options.
#pragma once

#include "platform/graphics/graphics.h"
#include "renderer/texts.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace cli {

struct RenderOptions {
    QString heading = renderer::HeadingText();
    std::int32_t side = 1000;
    std::int32_t spacing = 45;
    std::int32_t step = 10;
    std::int32_t scoring = 100;
    std::int32_t filled = 3;
    platform::TColor background = platform::clWhite;
    platform::TColor lines = platform::clBlack;
    platform::TColor text = platform::clBlack;
    QString output = QStringLiteral("tarcza.png");
    std::int32_t dpi = 300;
};

struct ParseResult {
    enum class Action { Render, Help, Error };
    Action action = Action::Render;
    RenderOptions options;
    QString error; // with Action::Error: what is wrong, in Polish
};

// Reads the arguments that follow the program name.
ParseResult ParseOptions(const QStringList& arguments);

// The text of --help.
QString HelpText();

// "RRGGBB" (an optional leading "#") as a colour; false when it is not one.
bool ParseHexColor(const QString& text, platform::TColor& color);

} // namespace cli
