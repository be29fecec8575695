// The face chooser's own Polish texts: its field, list and button, the lines
// of a face in the list, and the file dialog of a user's face file. The
// federations' headings are the list of faces' own (cli/texts.h).
#pragma once

#include <QString>

namespace sheetwindow::texts {

QString SearchCaption(); // the field's label, with its mnemonic
QString SearchPlaceholder();
QString SearchTip();
QString FaceListName(); // the list's accessible name
QString FaceListTip();
QString AddFaceFileCaption(); // the button, with its mnemonic
QString AddFaceFileTip();

// A face's two lines: what it is and its name; its sizes and where it
// comes from (a few words of the source, or the file's name).
QString FaceTitleLine(const QString& title, const QString& name);
QString FaceSizesLine(const QString& outer, const QString& black, const QString& origin);
QString NoBlack(); // in place of the black's size on a face without one
QString UserFilesHeading(); // the group of the faces added from files
QString FaceFileTip(const QString& path); // a file's line in its tooltip

// The file dialog and the refusal of a faulty file.
QString FaceFileDialogTitle();
QString FaceFileFilter();
QString FaceFileRefusedTitle();
QString FaceFileRefused(const QString& fault);

} // namespace sheetwindow::texts
