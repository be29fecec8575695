// The sheet window's own Polish texts: its title, menus and their tooltips,
// the save dialog, the manual's dialog and the messages of the window. One
// function each; all of them are written in window_texts.cpp.
#pragma once

#include <QString>

namespace sheetwindow {

QString WindowTitle();

// The menus and their entries, with their mnemonics, and each entry's
// one-line tooltip.
QString FileMenuCaption();
QString SaveCaption();
QString SaveTip();
QString PrintCaption();
QString PrintTip();
QString CloseCaption();
QString CloseTip();
QString ViewMenuCaption();
QString FitCaption();
QString FitTip();
QString TrueSizeCaption();
QString TrueSizeTip();
QString HelpMenuCaption();
QString ManualCaption();
QString ManualTip();

// The parts of the window, for the tooltips of their areas.
QString SettingsAreaTip();

// The save dialog: its title, its three types, the picture's resolution.
QString SaveDialogTitle();
QString PdfFileType();
QString SvgFileType();
QString PngFileType();
QString PictureDpiCaption();
QString PictureDpiTip();
QString ProposedFileName();
// A file that could not be written, and why.
QString NotSavedCaption();
QString NotSaved(const QString& reason);
QString Saved(const QString& fileName);

// Printing refused before the spooler is asked: there is no sheet.
QString NotPrintedCaption();

// No face in the list to make a sheet of: why, in the preview.
QString NoFaceChosen();
QString NoCatalogue(const QString& reason);

// The settings file: what could not be remembered.
QString NotRememberedCaption();
QString NotRemembered(const QString& reason);

// The manual: its dialog's title, and what it says when the file is not
// there.
QString ManualTitle();
QString ManualMissing(const QString& fileName);

} // namespace sheetwindow
