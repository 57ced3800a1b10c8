#pragma once
// The window of the picture information box (TInfIma). The value labels carry object names for
// the tests: lblFileName, lblPictureType, lblWidth, lblHeight, lblBits, lblColors, lblFileSize.
#include <QDialog>

class TInfIma;

class TIinfima : public QDialog
{
    Q_OBJECT
public:
    explicit TIinfima(const TInfIma &settings, QWidget *parent = nullptr);
};
