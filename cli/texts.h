// The texts tarcza prints, every one in this catalogue: a function a text,
// taking what goes into it. Values typed by the user arrive already shown
// safe (platform::Shown) unless a text says otherwise.
#pragma once

#include "renderer/texts.h"

#include <QString>

#include <cstdint>

namespace cli::texts {

// --- The terminal -------------------------------------------------------
QString ErrorLine(const QString& error); // "tarcza: ERROR\n"
QString VersionLine(const QString& version);
QString OptionsFault(const QString& error); // the error and where the options are told
QString Help(const QString& side, const QString& spacing, const QString& step, const QString& scoring,
             const QString& filled, const QString& background, const QString& lines, const QString& text,
             const QString& heading, const QString& output, const QString& dpi);

// --- The options --------------------------------------------------------
QString UnknownOption(const QString& option);
QString TakesNoValue(const QString& option);
QString NeedsValue(const QString& option);
QString NeedsFileName(); // -o
QString NeedsName(const QString& option); // --face, --face-file
QString NotInteger(const QString& option, const QString& quotedValue);
QString IntegerTooSmall(const QString& option, const QString& quotedValue, std::int32_t least);
QString IntegerTooLarge(const QString& option, const QString& quotedValue, std::int32_t most);
QString NotLength(const QString& option, const QString& quotedValue);
QString LengthBeyondRange(const QString& option, std::int32_t dpi, const QString& quotedValue);
QString NotColour(const QString& option, const QString& quotedValue);
QString NotPaper(const QString& quotedValue);
QString NotDistance(const QString& quotedValue);
QString NotFormat(const QString& quotedValue);
QString NotInk(const QString& quotedValue);
QString NotQueueName(const QString& quotedValue);
QString DpiRange(std::int32_t dpi);
QString OnlyWithCalibrate(const QString& option);
QString NotWithCalibrate(const QString& option);
QString MeasuredOrReset();
QString CalibrateNeedsMeasurement();
QString NotMeasurement(double shortest, double longest, const QString& quotedValue);
QString PrintNotFile(const QString& option);
QString CopiesRange(std::int32_t most, std::int32_t copies);
QString CopiesOnlyWithPrint();
QString NotWithCalibrationSheet(const QString& option);
QString PrintTakesQueuePaper();
QString StandardOutputNeedsFormat();
QString OnlyWithFace(const QString& option);
QString SvgOnlyForFaces();
QString FaceOrFaceFile();
QString OnlyForPixelTarget(const QString& option);
QString PrintTakesPrinterDpi();
QString CountTooSmall(std::int32_t count);
QString TileTakesOneFace(std::int32_t count);
// --tile and --centre given together: the whole face or its middle.
QString TileOrCentre();
QString SightersRange(std::int32_t count, std::int32_t sighters);
QString DistanceNeedsCalibre();
QString CalibreOnlyWithDistance();
QString NotCalibre(const QString& quotedValue);
QString NotCentreRadius(const QString& quotedValue);

// --- Files and the painting module ---------------------------------------
using renderer::CannotWriteFileText; // "nie można zapisać pliku NAME: REASON"
QString CannotLoadModule(const QString& place, const QString& reason);
QString NotOurModule(const QString& place);
QString NoModule(const QString& places);
QString EmptyPicture(std::int32_t side);
QString SheetPictureTooLarge(const QString& paper, int dpi);
// Several pages of a format that holds one, for standard output.
QString PagesToStandardOutput(qsizetype pages, const QString& format);

// --- The list of faces (--list-faces) -------------------------------------
QStringList FaceListColumns(); // the heading of each column
QString FederationHeading(const QString& federation); // "ISSF — International Shooting Sport Federation"
QString NoFederationHeading();
QString FaultyFacesHeading();
QString NoValue(); // a column with nothing in it
QString FaceSourceLine(const QString& source);
QString SystemFaceLine(const QString& path);
QString UserFaceLine(const QString& path);
QString ReplacesBuiltIn(); // after either of them
QString ReplacesSystem();
QString NoFaceMatches(const QString& words);

// --- Calibrations -------------------------------------------------------
QString CannotReadCalibrations(const QString& fileName, const QString& reason);
QString CalibrationsNotRegular(const QString& fileName);
QString CalibrationsTooLarge(const QString& fileName);
QString CalibrationsLineFault(const QString& fileName, qsizetype line, const QString& what);
QString QueueWithoutMeasurement(const QString& queue);
QString UnexpectedCalibrationLine(const QString& line);
QString BadStoredMeasurement(const QString& value, double shortest, double longest);
QString CannotLockCalibrations(const QString& lockName, const QString& reason);
QString CannotMakeFolder(const QString& folder);
QString NoStoredCalibration(const QString& queue);
QString CalibrationRemoved(const QString& queue, const QString& fileName);
QString Correction(const QString& x, const QString& y); // "X ×1,0040, Y ×0,9970"
// What was measured fits neither the queue's calibration sheet's bars nor
// 100 mm bars (lengths as the user gave them; ranges from and to, in mm).
QString MeasurementFitsNeitherBars(const QString& queue, const QString& measuredX, const QString& measuredY,
                                   const QString& barX, const QString& barY, const QString& fromX, const QString& toX,
                                   const QString& fromY, const QString& toY);
// The same where the queue gives no calibration sheet: only 100 mm bars.
QString MeasurementFitsNoBars(const QString& queue, const QString& measuredX, const QString& measuredY);
QString CalibrationStored(const QString& queue, const QString& correction, const QString& fileName);

// --- Printing -----------------------------------------------------------
QString PrintFailure(const QString& caption, const QString& reason);
QString NoQueueNoneAtAll(const QString& queue);
QString NoQueue(const QString& queue, const QString& queues);
QString QueuePaper(const QString& media, const QString& queue); // "A4 kolejki Q"
QString MillimetreSize(const QString& width, const QString& height); // "210,0x297,0 mm"
QString NoSheetSize(const QString& queue);
QString PrinterCorrection(const QString& queue, const QString& correction); // on the margin line
QString CalibrationSheetNote(const QString& queue, const QString& resolution, const QString& media);
QString Resolution(int x, int y); // "600x600 dpi"
QString Dpi(int dpi); // "300 dpi"
QString TargetDoesNotFit(int side, const QString& queue, int width, int height, const QString& widthMm,
                         const QString& heightMm, const QString& resolution, int largest, const QString& largestMm);

} // namespace cli::texts
