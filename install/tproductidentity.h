#pragma once
// Which of the maker's products an executable is: its name and version from its version block,
// its file name, and the product kind that the file name gives.
#include <QString>

struct TProductIdentity
{
    QString productName;
    QString productVersion;
    QString executableName;  // file name, as in the archive or the folder
    QString helpFileName;    // the archive's help file, if any
    int kind = -1;           // see kindOf
    quint64 totalSize = 0;   // of the archive's entries, uncompressed

    bool isComplete() const { return !productName.isEmpty() && !productVersion.isEmpty(); }
    // The catalogue programs keep databases, which an upgrade or a repair backs up.
    bool keepsDatabases() const { return kind >= 0 && kind <= 2; }
    // The product name without apostrophes, in lower case: the stem of its settings file and of
    // its running process.
    QString stem() const;
    // The folder of the catalogue programs' settings in the per-user configuration folder
    // ("Vidorama"); empty for the other products.
    QString userFolderName() const;

    // 0 liravo, 1 sonodis, 2 vidorama, 3 ordavel, 4 pyxalert, 5 quorblan (the file name in lower
    // case, with or without ".exe"); -1 for any other name.
    static int kindOf(const QString &executableName);
    // The identity from the executable's version block (name and version empty when it has none).
    static TProductIdentity ofExecutable(const QString &executablePath);
    // Whether the file name is that of an uninstaller ("uninst", "vidorama-uninst", "Uninst.exe").
    static bool isUninstallerName(const QString &fileName);
    // The process of the product runs: an executable named like the stem, with or without ".exe".
    bool isRunning() const;
};
