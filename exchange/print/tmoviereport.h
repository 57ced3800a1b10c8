#pragma once
// The movie sheet: one designed portrait A4 page layout (font Arial) for one movie, holding a
// private copy of it. The title band holds the movie's fields, its four indicators and its first
// picture; loop bands list the cast, the languages, the subtitles and the links, one line each;
// the comments, the summary and the bonus follow, each only when not empty; the page footer
// reads "page" and the page number when PrintFooter is on.
#include "treport.h"

#include <QFont>
#include <QStringList>
#include <memory>

class TConfiguration;
class TMovie;
class TReportLabel;
class TReportPicture;

// The lines of a movie's cast, languages and subtitles as the program shows them.
struct TMovieSheetLines
{
    QStringList artists;
    QStringList languages;
    QStringList subtitles;
};

class TMovieReport : public TReport
{
public:
    explicit TMovieReport(const TConfiguration &settings);
    ~TMovieReport() override;

    // Copies the movie and fills the sheet from the copy: the title band's values, the picture,
    // the loop counts.
    void setMovie(const TMovie &movie, const TMovieSheetLines &lines);
    const TMovie *movie() const { return m_movie.get(); }
    // The label "Studio :" of the design, set to the database's publisher label.
    TReportLabel *publisherLabel() const { return m_publisherLabel; }

private:
    void buildTitle();
    TReportBand *buildLoop(const QString &name, const QString &heading, const QStringList *lines);
    TReportBand *buildText(TBandKind kind, const QString &name, const QString &heading, TReportLabel *&text);
    void buildFooter();
    TReportLabel *label(TReportBand *band, const QString &name, const QString &caption, qreal x, qreal y, qreal width,
                        bool bold = false);

    const TConfiguration &m_settings;
    QFont m_font;
    QFont m_boldFont;
    std::unique_ptr<TMovie> m_movie;
    TMovieSheetLines m_lines;
    QStringList m_links;
    std::vector<TReportLabel *> m_values;
    std::array<TReportLabel *, 4> m_indicators{};
    TReportLabel *m_publisherLabel = nullptr;
    TReportPicture *m_picture = nullptr;
    TReportLabel *m_comments = nullptr;
    TReportLabel *m_summary = nullptr;
    TReportLabel *m_bonus = nullptr;
    TReportLabel *m_pageNumber = nullptr;
};
