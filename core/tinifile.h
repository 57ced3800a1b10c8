#pragma once
// An INI file held whole in memory, with the reading rules of the Windows versions of the program
// so that the same file serves both: sections and keys compared without case, Windows-1252 bytes,
// CR LF lines, values taken raw (trimmed, no quoting), sections and keys kept in the order read.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

class TIniFile
{
public:
    struct Entry
    {
        QString key;
        QString value;
        bool operator==(const Entry &) const = default;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
        bool operator==(const Section &) const = default;
    };

    // Replaces the content by the file's. A missing or unreadable file leaves the content empty
    // and returns false; error receives the reason only when the file exists but cannot be read.
    bool load(const QString &path, QString *error = nullptr);
    // Writes the whole content through a temporary file renamed over the old one.
    bool save(const QString &path, QString *error = nullptr) const;

    // Lines before the first section, comments (";") and lines without "=" are dropped; a section
    // that appears twice is merged into the first; the first of two equal keys wins.
    void parse(QByteArrayView bytes);
    // Every section as "[name]", its "key=value" lines, then an empty line; CR LF line ends.
    QByteArray toBytes() const;

    bool isEmpty() const { return m_sections.isEmpty(); }
    void clear() { m_sections.clear(); }
    const QList<Section> &sections() const { return m_sections; }
    const Section *section(const QString &name) const;
    bool hasSection(const QString &name) const { return section(name) != nullptr; }
    bool hasKey(const QString &section, const QString &key) const;
    QStringList keys(const QString &section) const;

    // The trimmed text after "="; the default when the key is missing.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "$", within 32 bits; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // Any integer other than 0 is true; text that is no integer gives the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // A decimal number with the system's decimal separator (a point is accepted as well).
    double readFloat(const QString &section, const QString &key, double defaultValue) const;

    // Replaces the value of an existing key (the key takes the given spelling) or appends the key
    // at the end of its section; a new section is appended at the end of the file.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    // Fifteen significant digits with the system's decimal separator, without group separators.
    void writeFloat(const QString &section, const QString &key, double value);

    // Appends a section whole, merged into an existing one of the same name.
    void addSection(const Section &section);
    void eraseSection(const QString &name);
    void deleteKey(const QString &section, const QString &key);

    bool operator==(const TIniFile &) const = default;

private:
    Section *findSection(const QString &name);
    const Entry *findEntry(const QString &section, const QString &key) const;

    QList<Section> m_sections;
};
