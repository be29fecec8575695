// The main window module's own Polish texts, kept together: the window's
// captions and credit lines, the print command's message and job name, and
// the save command's menu entry, dialog and error box. One function each;
// all of them are written in texts.cpp.
#pragma once

#include "renderer/texts.h"

#include <QString>

namespace mainwindow {

// The settings column's captions, from top to bottom.
QString GroupCaption();
QString SpacingCaption();
QString SideCaption();
QString PrinterResolutionCaption();
QString NoPageSize();
QString ScoringCaption();
QString StepCaption();
QString FilledRingsCaption();
QString LineColourCaption();
QString BackgroundColourCaption();
QString TextColourCaption();
QString CopiesCaption();
QString GenerateCaption();
QString PrintCaption();

// The credit lines: what the program is, where to write, and its home page.
QString CreditAuthor();
QString CreditContact();

// The home page: the link opens the address, its label shows the host name.
QString HomePageAddress();

// The print command's own message when there is no printer object.
QString NoPrinterText();

// The print errors' caption and the job's name, shared with tarcza --print.
using renderer::JobTitle;
using renderer::PrintErrorCaption;

// The preview's menu entry that saves the picture, its dialog and the
// dialog's file types, the name it proposes first, and the caption of the
// box that reports a file that could not be written.
QString SaveAsCaption();
QString SaveDialogTitle();
QString PngFileType();
QString PdfFileType();
QString ProposedFileName();
QString SaveErrorCaption();
// The preview's menu entry that opens the sheet window.
QString SheetsCaption();
// The message of that box: the file and the system's reason.
using renderer::CannotWriteFileText;

} // namespace mainwindow
