#include "platform/widgets/control_font.h"

#include "platform/graphics/colours.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>

namespace platform {

namespace {

// Fontconfig answers a face it lacks with its default sans-serif face,
// DejaVu Sans, whose letters are about 12 % wider than those the layouts
// were made for: captions then run over the borders of their boxes (at
// 11 px "Rozmiar pola zapełnionego:" takes 153 px in DejaVu Sans and 136 px
// in Liberation Sans, where the settings column leaves it 151). The faces
// are tried in order; the first that is installed is shown.
struct Substitute {
    QLatin1String name;
    QLatin1String faces[2];
};
constexpr Substitute substitutes[] = {
    {QLatin1String("MS Sans Serif"), {QLatin1String("Liberation Sans"), QLatin1String("DejaVu Sans")}},
};

bool installed(QLatin1String face)
{
    // The desktop's faces, read once: a face installed while the program
    // runs is not looked for.
    static const QStringList families = QFontDatabase::families();
    return families.contains(face, Qt::CaseInsensitive);
}

} // namespace

QString ControlTypeface(const QString& name)
{
    for (const Substitute& substitute : substitutes) {
        if (name.compare(substitute.name, Qt::CaseInsensitive) != 0)
            continue;
        for (QLatin1String face : substitute.faces)
            if (installed(face))
                return face;
        // Neither is there: the font matching's own choice.
        return name;
    }
    return name;
}

void ApplyFont(QWidget* control, const TFont& font)
{
    TFont shown = font;
    shown.Name = ControlTypeface(font.Name);
    control->setFont(*MatchFont(shown, control).font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    control->setPalette(palette);
}

} // namespace platform
