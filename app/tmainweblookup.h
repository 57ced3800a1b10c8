#pragma once
// The web lookup of the main window: "Importer..." of the movies and of the artists open the
// lookup window in add mode (the chosen products become movies of the open database), and the
// movie editor's "Recherche sur Internet" opens it in completion mode. The window is made at its
// first use and kept for the run; a source that lacks its configuration says so in the window,
// whose menu offers the others.
#include <QObject>
#include <QStringList>

class TEditMovieForm;
class TMain;
class TWebServiceForm;

class TMainWebLookup : public QObject
{
    Q_OBJECT
public:
    explicit TMainWebLookup(TMain &window);
    ~TMainWebLookup() override;

    // Connects the commands; their names, for the window's list of commands that work.
    QStringList connectActions();
    // "/xml": the lookup writes its requests and answers for diagnosis.
    void setSaveXml(bool on) { m_saveXml = on; }

    // Add mode, for the artist's name when one is given.
    void addMovies(const QString &artistName);
    // Completion mode for the movie editor; its boxes take the product's fields on OK.
    void completeMovie(TEditMovieForm &editor);

    TWebServiceForm &form();

private:
    // The configuration read again when the chosen source lacks some of it.
    void reloadConfiguration();

    TMain &m_window;
    TWebServiceForm *m_form = nullptr;
    bool m_saveXml = false;
};
