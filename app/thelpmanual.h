#pragma once
// The user manual shipped with the program, opened in the desktop's browser: its contents from the
// help menu, and with F1 the page of the window or dialog in front (each dialog class has its page).
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;
class TUserPrompts;

class THelpManual : public QObject
{
    Q_OBJECT
public:
    // Watches F1 in every window of the application while it lives.
    THelpManual(const QString &programFolder, TUserPrompts &prompts, QObject *parent = nullptr);
    ~THelpManual() override;

    // The folder of the manual: "manual" beside the program, else the shared data folder of a
    // system installation (the program in PREFIX/lib/vidorama, the manual in
    // PREFIX/share/vidorama/manual); empty when neither holds one.
    static QString folderFor(const QString &programFolder);
    // The page (a file name without ".html") of the first window, from the widget's own up through
    // its parents, that has one; the contents ("index") otherwise.
    static QString pageFor(const QWidget *widget);
    // The page of every window class that has its own.
    static const QHash<QString, QString> &pagesByClass();

    // The address of a page in the language of the interface (French when the manual lacks it).
    QUrl pageUrl(const QString &page) const;
    // Opens a page in the browser; says where the manual was looked for when it is missing.
    bool open(const QString &page);
    // The page of the focused window (or the active one).
    bool openForFocus();

    // Opens an address; the desktop's browser unless a test replaces it.
    std::function<bool(const QUrl &)> opener;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_programFolder;
    TUserPrompts &m_prompts;
};
