// The Polish texts of the sheet window's settings panel and of its
// remembered settings: each control's caption (with its mnemonic) and its
// one-line tooltip, the papers' and the face parts' names, and what is said
// of a damaged settings file. All of them are written in settings_texts.cpp.
#pragma once

#include <QString>

namespace sheetwindow::settingstexts {

// The panel's controls, from top to bottom.
enum class Control {
    PaperGroup,
    Paper,
    CustomWidth,
    CustomHeight,
    Count,
    FillPage,
    Part,
    CentreRadius,
    ReductionGroup,
    Reduce,
    FromDistance,
    ToDistance,
    Calibre,
    MatchGroup,
    Sighters,
    ScoreBoxes,
    Numbers,
    CutLines,
    PrintGroup,
    InkSaving,
    Marks,
};

QString Caption(Control control);
QString ToolTip(Control control);

// The paper list's entries: the chosen printer's media, and the custom size.
QString PrinterPaper(const QString& media, const QString& printer);
QString CustomPaper();

// The choices for a face larger than the paper.
QString WholeFace();
QString TiledFace();
QString CentreOnly();
// The centre's radius left at 0: the largest that fits.
QString LargestCentre();

QString MillimetreSuffix();
QString MetreSuffix();

// A settings file that could not be read, set aside as `setAside`.
QString DamagedFileSetAside(const QString& file, const QString& setAside);
// One that could not even be set aside, and why.
QString DamagedFileKept(const QString& file, const QString& reason);
// Writing the settings failed.
QString CannotMakeSettingsFolder(const QString& folder);
QString CannotWriteSettings(const QString& file, const QString& reason);

} // namespace sheetwindow::settingstexts
