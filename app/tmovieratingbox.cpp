#include "tmovieratingbox.h"

#include "tconfiguration.h"
#include "tmovieeditrules.h"
#include "tratingpicture.h"
#include "ttexthelpers.h"

TMovieRatingBox::TMovieRatingBox(const TConfiguration &settings, const QStringList &ratingsInUse, QWidget *parent)
    : QComboBox(parent), m_settings(settings)
{
    if (isFree()) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        addItems(ratingsInUse);
        setEditText(QString());
        connect(this, &QComboBox::editTextChanged, this, &TMovieRatingBox::ratingChanged);
        return;
    }
    const int type = m_settings.RatingType;
    TRatingPicture::addItems(*this, TMovieEditRules::ratingItems(type), type == 0 && m_settings.GraphicalRating);
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, &TMovieRatingBox::ratingChanged);
}

bool TMovieRatingBox::isFree() const
{
    return m_settings.RatingType == 2;
}

void TMovieRatingBox::setRating(const QString &rating)
{
    if (isFree())
        setEditText(rating);
    else
        setCurrentIndex(TMovieEditRules::ratingIndex(m_settings.RatingType, rating));
}

QString TMovieRatingBox::rating() const
{
    if (isFree())
        return currentText();
    // The item shows the word in the language of the interface; the movie keeps the stored one.
    if (currentIndex() < 0)
        return QString();
    return currentData().toString();
}

bool TMovieRatingBox::isUndecided() const
{
    // A list of marks with nothing chosen stands for "..." as well: reading it as an empty text
    // would give every movie of a joint edit an empty rating.
    if (isFree())
        return currentText() == MixedValue();
    return currentIndex() < 0;
}

void TMovieRatingBox::clearRating()
{
    if (isFree())
        setEditText(QString());
    else
        setCurrentIndex(-1);
}
