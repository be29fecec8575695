// The renderer's texts for the user, in Polish: the titles and job names
// that every program shares, what a face file's reader and a sheet's layout
// refuse with, and the texts drawn on the sheets. One function each, taking
// what the text names; all of them are written in texts.cpp.
#pragma once

#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace renderer {

// The application object's title, set at start-up; the credit line names it.
QString ApplicationTitleText();

// The heading that both commands draw on the target.
QString HeadingText();

// The credit line drawn below the target, naming the program by `title`.
QString CreditText(const QString& title);

// The caption of a print error, in the window's box and before the message
// on tarcza's standard error.
QString PrintErrorCaption();

// A file that could not be written, with the system's reason: in the
// window's box and on tarcza's standard error.
QString CannotWriteFileText(const QString& fileName, const QString& reason);

// The print job's name: the copy count plus one (so 0 copies give "x1").
QString JobTitle(std::int32_t copies);

// The name of the job of a sheet of faces: the same with the face's name,
// "Tarcza strzelecka issf-10m-air-pistol x2".
QString FaceJobTitle(const QString& face, std::int32_t copies);

// The name of the calibration sheet's job, "Arkusz kalibracji x2".
QString CalibrationJobTitle(std::int32_t copies);

// --- Reading a face (face.cpp). Every message begins with the origin,
// FaceFaultText; the faults of a zone's keys with ZoneText(n) and ": ".

// Where a face was read from: a file, shown, or standard input.
QString FileOriginText(const QString& shownPath);
QString StandardInputOriginText();
// "ORIGIN: PLACE+FAULT".
QString FaceFaultText(const QString& origin, const QString& fault);

// The kind of a JSON value: what was expected (genitive) and what was found
// (nominative).
QString ExpectedKindText(QJsonValue::Type type);
QString FoundKindText(QJsonValue::Type type);
// What is wrong with text that is not JSON, and where: "wiersz 3, kolumna 7".
QString JsonSyntaxFaultText(QJsonParseError::ParseError error);
QString JsonPlaceText(qsizetype line, qsizetype column);
QString NotJsonText(const QString& fault, const QString& place);
QString NotJsonObjectText();
// `place` is the zone's ("strefa 2: ") or empty, `where` a JsonPlaceText.
QString DuplicateKeyText(const QString& place, const QString& quotedKey, const QString& where);

// The face's keys and their values.
QString UnknownKeyText(const QString& quotedKey);
QString MissingKeyText(const QString& key);
QString KeyKindText(const QString& key, const QString& expected, const QString& found);
QString EmptyKeyText(const QString& key);
QString KeyTooLongText(const QString& key, qsizetype characters, qsizetype longest);
QString ControlCharacterText(const QString& key, const QString& codePoint, qsizetype position);
QString LoneSurrogateText(const QString& key, const QString& codePoint, qsizetype position);
QString NoncharacterText(const QString& key, const QString& codePoint, qsizetype position);
QString FaceNameCharactersText(const QString& quotedName);
// The federation and the aliases; `what` is AliasText(n).
QString UnknownFederationText(const QString& quotedValue, const QString& known);
QString AliasText(qsizetype alias);
QString TooManyAliasesText(qsizetype aliases, qsizetype most);
QString TextExpectedText(const QString& what, const QString& found);
QString EmptyAliasText(const QString& what);
QString AliasTooLongText(const QString& what, qsizetype characters, qsizetype longest);
QString AliasCharactersText(const QString& quotedAlias);
QString AliasIsTheNameText(const QString& quotedAlias);
QString AliasTwiceText(const QString& quotedAlias);
// Naming a length or a number, for the messages after them.
QString KeyValueText(const QString& key);
QString ZoneText(qsizetype zone);
QString ZoneDiameterText(qsizetype zone);
QString PointsKeyText();
QString NumberedRingText(qsizetype ring);
// `what` is one of those above.
QString NegativeLengthText(const QString& what, const QString& mm);
QString LengthAbove2mText(const QString& what, const QString& mm);
QString NumberExpectedText(const QString& what, const QString& found);
QString PointsRangeText(const QString& what, int highest, const QString& number);
QString ObjectExpectedText(const QString& what, const QString& found);

// The zones and the numbered rings.
QString NoZoneText();
QString TooManyZonesText(qsizetype zones, qsizetype most);
QString ZoneDiameterNotPositiveText(qsizetype zone, const QString& mm);
QString DiametersNotIncreasingText(const QString& diameter, const QString& previous, qsizetype zone);
QString PointsNotDecreasingText(int points, int previous, qsizetype zone);
QString TooManyNumberedText(qsizetype rings, std::size_t zones);
QString NumberedNotAZoneText(int points);
QString NumberedTwiceText(int points);

// The sizes of the face.
QString BlackLargerThanFaceText(const QString& black, const QString& outer);
QString LineWidthNotPositiveText(const QString& width);
QString LabelSizeNotPositiveText(const QString& size);
QString LineTooThinText(const QString& width, const QString& thinnest);
QString LabelsTooSmallText(const QString& size, const QString& smallest);
QString LabelsLargerThanFaceText(const QString& size, const QString& outer);
QString LineWiderThanZoneText(const QString& width, std::size_t zone, const QString& band);
QString InnerTenNotPositiveText(const QString& diameter);
QString InnerTenNotInsideText(const QString& diameter, const QString& innermost);
QString LineWiderThanInnerTenText(const QString& width, const QString& diameter);
// A numbered ring whose band is too narrow; `largest` the largest numbers
// that fit, empty when none does.
QString LabelsDoNotFitText(int points, const QString& size, const QString& band, const QString& largest);

// The keys of a choice, the colours and the X ring. `choices` is the
// values allowed as the message lists them ("'mm' albo 'in'").
QString ChoiceText(const QString& key, const QString& choices, const QString& quotedValue);
QString ColourText(const QString& key, const QString& quotedValue);
QString XRingNotPositiveText(const QString& diameter);
QString XRingNotInsideText(const QString& diameter, const QString& innermost);
QString LineWiderThanXRingText(const QString& width, const QString& diameter);
QString XRingWithInnerTenText();

// The decorations, the spots of a card and the card; their places before
// their keys' messages: "dekoracja 2: ", "tarcza 3 listy 'spots': ",
// "karta: ".
QString DecorationText(qsizetype decoration);
QString SpotText(qsizetype spot);
QString CardText();
QString TooManyDecorationsText(qsizetype decorations, qsizetype most);
QString TooManySpotsText(qsizetype spots, qsizetype most);
QString LengthNotPositiveText(const QString& what, const QString& mm);
QString PositionBeyond2mText(const QString& what, const QString& mm);
// A spot (`spot` is SpotText) or the single face whose outer ring reaches
// past the card's edge.
QString SpotOutsideCardText(const QString& spot, const QString& width, const QString& height);
QString FaceOutsideCardText(const QString& outer, const QString& width, const QString& height);

// Reading a face's file and the built-in faces.
QString UnreadableText(const QString& origin, const QString& reason);
QString NotAPlainFileText(const QString& origin);
QString FileTooLargeText(const QString& origin);
QString NoFacesFolderText(const QString& shownFolders);
QString NoFaceFilesText(const QString& shownFolder);
QString NameNotTheFilesText(const QString& origin, const QString& name);
// A name no face has, and the nearest names there are.
QString UnknownFaceText(const QString& quotedName, const QStringList& nearest);
// An alias that faces of the same standing give.
QString AmbiguousAliasText(const QString& quotedAlias, const QStringList& faces);

// --- Laying out a sheet (sheet.cpp, calibration_sheet.cpp).

// What a mark on the margin line scores: "10: środek przestrzeliny najwyżej
// 2,5 mm od środka tarczy"; the inner ten's name in it and in the refusals.
QString MarkScoresText(const QString& ring, const QString& reach);
QString InnerTenName();
QString InnerTenGenitive();
// The X ring's name in the same texts: "X".
QString XRingName();
// The margin line's parts.
QString OuterDiameterText(const QString& diameter);
QString ReducedFromText(const QString& from, const QString& to, const QString& calibre, const QString& original);

// A reduction that cannot be drawn: `reduced` is ReducedFaceText.
QString ReducedFaceText(const QString& face, const QString& from, const QString& to, const QString& calibre);
QString RingLinesMergeText(const QString& reduced, const QString& inner, const QString& outer, const QString& gap,
                           const QString& least);
QString NoRingLeftText(const QString& reduced);
QString NearestDistanceText(const QString& distance, const QString& fromOption, const QString& toOption);

// A sheet that does not fit.
QString MarksDoNotFitText(const QString& bar, const QString& paper);
QString FaceOnPaperText(const QString& face, const QString& diameter);
// A card's size for FaceOnPaperText, its sides as MillimetreText gives
// them less the unit: "250x420 mm".
QString CardSizeText(const QString& width, const QString& height);
// A face that FaceOnPaperText names, with its score box.
QString WithScoreBoxText(const QString& face);
QString FaceDoesNotFitText(const QString& face, const QString& paper);
// The centre of a face (--centre): the margin line's words for the cut (the
// outermost ring kept whole, none when none is, the cut's diameter and the
// whole face's), and its refusals.
QString CentreCutText(const QString& ring, const QString& cut, const QString& full);
QString CentreOfCardText(const QString& face);
QString CentreRadiusRangeText(const QString& radius, const QString& face, const QString& outer);
QString CentreDoesNotFitText(const QString& face, const QString& paper);
QString CentreTooLargeText(const QString& radius, const QString& face, const QString& paper, const QString& largest,
                           const QString& option);
QString FitsOnPaperText(const QString& paper);
QString PaperNeededText(const QString& size);
QString TooManyFacesText(const QString& paper, int most, const QString& face, int count);
// A batch beyond the most pages a document takes.
QString TooManyPagesText(int count, const QString& face, std::int64_t pages, const QString& paper, int most);
// The margin line's page of a batch on several: "strona 2/5".
QString PageOfText(int page, int pages);
// A page of a face across several: "3/6: łączyć z 2 i 4", the pages it
// joins listed in their order.
QString TilePageText(int page, int pages, const std::vector<int>& joins);
// The grid a face takes across pages, `across` by `down`, and their overlap.
QString TilingText(int across, int down, const QString& overlap);
// A face that cannot be spread across pages of `paper`: the pages are too
// small for the overlap, or it would take more than `most` of them.
QString TilesTooSmallText(const QString& face, const QString& paper, const QString& overlap);
QString TooManyTilesText(const QString& face, const QString& paper, std::int64_t pages, int most);

// What a match sheet adds to its faces: the word beside a sighter's bar,
// and the labels of a score box's fields, top to bottom.
QString SighterText();
QStringList ScoreBoxLabels();

// The calibration sheet: its refusal and the texts beside its bars.
QString CalibrationDoesNotFitText(const QString& paper, const QString& width, const QString& height);
QString CalibrationHeading();
QString CalibrationUncorrectedText();
// The check print's lines: printed with `correction`, what the bars are now.
QStringList CalibrationCheckText(const QString& correction);
// What to do with the sheet whose bars are `across` and `down` long
// ("180 mm"); `example` a measurement as the command line takes it.
QStringList CalibrationInstructions(const QString& across, const QString& down, const QString& example);

// --- The sheets' typeface (sheet_typeface.cpp).
QString TypefaceMissingText();

} // namespace renderer
