#pragma once
// The settings of one export, as the export dialog shows them and an export profile keeps them.
#include <QString>
#include <QStringList>

enum class TExportType { Delimited, Xml, Html };

struct TExportSettings
{
    enum class Separator { None, Tab, Semicolon, CrLf, Other };
    enum class Presentation { Columns = 0, Rows = 1 };

    TExportType type = TExportType::Delimited;
    Separator separator = Separator::Semicolon;
    QString otherSeparator;
    QString multiValueSeparator = QStringLiteral(",");
    QString lineBreakReplacement = QStringLiteral(" ");
    bool header = true;
    bool clipboard = false;
    bool tagDescriptions = false;
    Presentation presentation = Presentation::Columns;
    bool htmlFieldNames = true;
    bool copyPictures = true;
    // 0 real size, 1 to 45 a reduction factor, above 45 the largest side in pixels.
    int pictureSize = 80;
    // 0 for no limit, else 1 to 5.
    int pictureLimit = 0;
    bool pictureHyperlink = false;
    bool filteredOnly = false;
    // The selected entries in order: field titles and custom separator entries.
    QStringList fields;
    QStringList htmlTemplate;

    // The text written after each field: "", tab, ";", CR LF or the other separator.
    QString fieldSeparator() const;
};
