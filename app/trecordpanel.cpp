#include "trecordpanel.h"

#include "tartist.h"
#include "tgridrow.h"
#include "tkeywordsframe.h"
#include "tlinkframe.h"
#include "tmovie.h"
#include "tpictureframe.h"
#include "ttexthelpers.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

TRecordPanel::TRecordPanel(const QString &title, const TColumnSpecs &columns, const QList<Page> &pages,
                           QWidget *parent)
    : QGroupBox(title, parent)
{
    auto *layout = new QVBoxLayout(this);
    m_values.resize(columns.size());
    m_captions.resize(columns.size());
    for (const TColumnSpec &column : columns)
        m_flags.append(column.kind == SortFlag);
    const auto buildPage = [this, &columns](const QList<int> &cells) {
        auto *page = new QWidget;
        auto *form = new QFormLayout(page);
        form->setLabelAlignment(Qt::AlignRight);
        for (int cell : cells) {
            if (cell < 0 || cell >= columns.size())
                continue;
            auto *value = new QLabel;
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            value->setWordWrap(true);
            value->setObjectName(QStringLiteral("value%1").arg(cell));
            m_values[cell] = value;
            auto *caption = new QLabel(columns.at(cell).caption + QStringLiteral(" :"));
            m_captions[cell] = caption;
            form->addRow(caption, value);
        }
        auto *scroll = new QScrollArea;
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        return scroll;
    };
    if (pages.size() == 1) {
        layout->addWidget(buildPage(pages.first().cells));
    } else {
        m_pages = new QTabWidget;
        for (const Page &page : pages)
            m_pages->addTab(buildPage(page.cells), page.caption);
        layout->addWidget(m_pages);
    }
}

void TRecordPanel::showRecord(const TGridRow *record)
{
    for (int cell = 0; cell < m_values.size(); ++cell) {
        if (m_values.at(cell))
        {
            QString text = record ? record->displayText(cell) : QString();
            if (record && m_flags.value(cell) && (text == QLatin1String("1") || text == QLatin1String("0")))
                text = YesNoText(text == QLatin1String("1"));
            m_values.at(cell)->setText(text);
        }
    }
    if (!m_pictures)
        return;
    const QString folder = m_pictureFolder ? m_pictureFolder() : QString();
    if (const auto *movie = dynamic_cast<const TMovie *>(record)) {
        m_pictures->load(movie->Pictures.items(), folder);
        m_links->load(movie->Links.items());
        if (m_keywords)
            m_keywords->setText(movie->Keywords());
    } else if (const auto *artist = dynamic_cast<const TArtist *>(record)) {
        m_pictures->load(artist->Pictures.items(), folder);
        m_links->load(artist->Links.items());
    } else {
        m_pictures->reset(folder);
        m_links->reset();
        if (m_keywords)
            m_keywords->setText(QString());
    }
}

void TRecordPanel::addPanels(const TPanelContext &context, bool keywords, std::function<QString()> pictureFolder)
{
    m_pictureFolder = std::move(pictureFolder);
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    m_pictures = new TPictureFrame;
    m_links = new TLinkFrame;
    box->addWidget(m_pictures, 2);
    box->addWidget(m_links);
    m_pictures->setContext(context);
    m_links->setContext(context);
    m_pictures->setEditMode(false);
    m_links->setEditMode(false);
    if (keywords) {
        m_keywords = new TKeywordsFrame;
        m_keywords->setContext(context);
        m_keywords->setEditMode(false);
        box->addWidget(m_keywords);
    }
    box->setStretch(0, 3);
}

void TRecordPanel::setCaption(int cell, const QString &caption)
{
    if (cell >= 0 && cell < m_captions.size() && m_captions.at(cell))
        m_captions.at(cell)->setText(caption + QStringLiteral(" :"));
}

QString TRecordPanel::valueText(int cell) const
{
    return cell >= 0 && cell < m_values.size() && m_values.at(cell) ? m_values.at(cell)->text() : QString();
}
