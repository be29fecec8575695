// The command-line renderer's options.
#pragma once

#include "platform/graphics/graphics.h"
#include "renderer/target.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace cli {

// What to render and where to: the target opens as the main window's does.
struct RenderOptions {
    renderer::Target target;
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
bool ParseHexColour(const QString& text, platform::TColor& colour);

} // namespace cli
