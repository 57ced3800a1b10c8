#pragma once
// The rating box of the movie editor, after the kind of rating the settings choose: a list of
// marks (words, stars or pictures), or for the free kind an editable list of the ratings in use.
// It reads and shows the rating as the movie keeps it, and tells when nothing is chosen (a joint
// edit's "...").
#include <QComboBox>

class TConfiguration;

class TMovieRatingBox : public QComboBox
{
    Q_OBJECT
public:
    // ratingsInUse: the choices of the free kind.
    TMovieRatingBox(const TConfiguration &settings, const QStringList &ratingsInUse, QWidget *parent = nullptr);

    void setRating(const QString &rating);
    QString rating() const;
    bool isUndecided() const;
    // Nothing chosen.
    void clearRating();

signals:
    void ratingChanged();

private:
    bool isFree() const;

    const TConfiguration &m_settings;
};
