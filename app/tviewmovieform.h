#pragma once
// The read-only sheet of one movie TViewMovieForm: the fields of the movie editor on its three
// pages, shown but not editable, with the picture, link and keyword panels in read-only mode. It
// keeps no reference to the movie.
#include "tgradientdialog.h"

#include <QHash>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TCatalogue;
class TKeywordsFrame;
class TLinkFrame;
class TMovie;
class TPictureFrame;

class TViewMovieForm : public TGradientDialog
{
    Q_OBJECT
public:
    // view: the main window's current tab, whose colours the sheet takes.
    TViewMovieForm(const TMovie &movie, TCatalogue &catalogue, TViewCode view, QWidget *parent = nullptr);

    // Opens the sheet modally.
    static void show(const TMovie &movie, TCatalogue &catalogue, TViewCode view, QWidget *parent = nullptr);
    using QWidget::show;

    // The box of a single-valued movie cell (MovieCol), the director's display name in
    // MovieCol::Director; null for the cells shown otherwise.
    QLineEdit *box(int cell) const { return m_boxes.value(cell); }
    // The multi-line boxes of the comments, the summary and the bonus.
    QPlainTextEdit *memo(int cell) const { return m_memos.value(cell); }
    // The rating: its picture, or its text.
    QLabel *ratingLabel() const { return m_rating; }
    QLabel *costCurrencyLabel() const { return m_costCurrency; }
    QLabel *quoteCurrencyLabel() const { return m_quoteCurrency; }
    QListWidget *artistList() const { return m_artists; }
    QListWidget *languageList() const { return m_languages; }
    QListWidget *subtitleList() const { return m_subtitles; }
    // Flags 1 to 4.
    QCheckBox *flag(int n) const { return m_flags.at(size_t(n - 1)); }
    QTabWidget *pages() const { return m_pages; }
    TPictureFrame *pictureFrame() const { return m_picture; }
    TLinkFrame *linkFrame() const { return m_links; }
    TKeywordsFrame *keywordsFrame() const { return m_keywords; }

private:
    QLineEdit *lineBox(int cell, const QString &name, const QString &text, const QString &hint);
    QPlainTextEdit *memoBox(int cell, const QString &name, const QString &text, const QString &hint);
    QListWidget *listBox(const QString &name, const QStringList &lines, const QString &hint);
    void buildGeneralPage(QWidget *page, const TMovie &movie);
    void buildDetailsPage(QWidget *page, const TMovie &movie);
    void buildCharacteristicsPage(QWidget *page, const TMovie &movie);
    void showRating(const QString &rating);
    void resetFlags();

    TCatalogue &m_catalogue;
    QHash<int, QLineEdit *> m_boxes;
    QHash<int, QPlainTextEdit *> m_memos;
    QLabel *m_rating = nullptr;
    QLabel *m_costCurrency = nullptr;
    QLabel *m_quoteCurrency = nullptr;
    QListWidget *m_artists = nullptr;
    QListWidget *m_languages = nullptr;
    QListWidget *m_subtitles = nullptr;
    std::array<QCheckBox *, 4> m_flags{};
    std::array<bool, 4> m_flagValues{};
    QTabWidget *m_pages = nullptr;
    TPictureFrame *m_picture = nullptr;
    TLinkFrame *m_links = nullptr;
    TKeywordsFrame *m_keywords = nullptr;
};
