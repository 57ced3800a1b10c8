#pragma once
// "Configurer les dégradés": the two background colours of each view of the main window
// (movies, artists, loans, borrowers, search result, the others) and the selection colour, each
// shown in a colour panel whose context menu chooses, swaps or derives the colours.
#include <QDialog>

class TColorsPanel;
class TConfiguration;

class TGradientsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TGradientsForm(const TConfiguration &settings, QWidget *parent = nullptr);

    // Opens the dialog; on OK the GRADIANT colours take the panels' colours.
    static bool edit(TConfiguration &settings, QWidget *parent = nullptr);
    void store(TConfiguration &settings) const;

    // The panels by the prefix of their settings ("Movie", "Artist", ..., "Other").
    TColorsPanel *panel(const QString &prefix) const;
    TColorsPanel *selectionPanel() const { return m_selection; }

private:
    QList<std::pair<QString, TColorsPanel *>> m_panels;
    TColorsPanel *m_selection = nullptr;
};
