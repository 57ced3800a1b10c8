#pragma once
// The window of the picture information box (TPictureInfoBox). The value labels carry object names for
// the tests: lblFileName, lblPictureType, lblWidth, lblHeight, lblBits, lblColors, lblFileSize.
#include <QDialog>

class TPictureInfoBox;

class TPictureInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TPictureInfoDialog(const TPictureInfoBox &settings, QWidget *parent = nullptr);
};
