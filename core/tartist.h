#pragma once
// An artist of the artist database (a director, actor, screenwriter, composer or producer): 18 text
// cells, the first computed from the names, and its pictures and links mirrored into their cells.
// Artists and movies are tied by display name only, case ignored.
#include "tboundstringlist.h"
#include "tcolumnspec.h"
#include "tgridrow.h"

#include <QDate>
#include <optional>

class TConfiguration;

namespace ArtistCol {
enum : int {
    Artist = 0, LastName, FirstName, NickName, BirthDate, BirthPlace, DeathDate, DeathPlace, Nationality,
    Category, Comments, Picture, Director, Actor, Screenwriter, Composer, Producer, Link,
    Count
};
}

// The codes of the roles an artist plays in a movie; 2 is never produced.
namespace ArtistRole {
enum : int { Other = 0, Director = 1, Actor = 3, Screenwriter = 4, Producer = 5, Composer = 6 };
}

class TArtist : public TGridRow
{
public:
    // The settings decide how the display name is built; they must outlive the artist.
    explicit TArtist(const TConfiguration &settings);

    // The artist grid's columns, one per cell; the custom field's title is the setting's.
    static TColumnSpecs columnSpecs(const TConfiguration &settings);

    // The maximum number of characters a setter keeps in a cell; 0 for no limit.
    static int maxLength(int cell);
    // Sets cell i through its setter: cut to the field length, the display name rebuilt, a role
    // cell stored as "1" for any non-zero number and "0" otherwise.
    void setField(int i, const QString &text);
    const QString &field(int i) const { return cell(i); }

    // The code of a role word ("Réalisateur", "Acteur"...), case ignored; 0 for anything else.
    static int roleCode(const QString &roleText);
    // The cell of the flag a role code sets, or -1 (codes 0 and 2).
    static int roleCell(int code);

    const QString &DisplayName() const { return cell(ArtistCol::Artist); }
    const QString &LastName() const { return cell(ArtistCol::LastName); }
    const QString &FirstName() const { return cell(ArtistCol::FirstName); }
    const QString &NickName() const { return cell(ArtistCol::NickName); }
    const QString &BirthDate() const { return cell(ArtistCol::BirthDate); }
    const QString &BirthPlace() const { return cell(ArtistCol::BirthPlace); }
    const QString &DeathDate() const { return cell(ArtistCol::DeathDate); }
    const QString &DeathPlace() const { return cell(ArtistCol::DeathPlace); }
    const QString &Nationality() const { return cell(ArtistCol::Nationality); }
    const QString &Category() const { return cell(ArtistCol::Category); }
    const QString &Comments() const { return cell(ArtistCol::Comments); }
    bool Director() const { return roleFlag(ArtistCol::Director); }
    bool Actor() const { return roleFlag(ArtistCol::Actor); }
    bool Screenwriter() const { return roleFlag(ArtistCol::Screenwriter); }
    bool Composer() const { return roleFlag(ArtistCol::Composer); }
    bool Producer() const { return roleFlag(ArtistCol::Producer); }
    // The flag of a role code; codes 0 and 2 are never set.
    bool hasRole(int code) const;

    void SetLastName(const QString &v) { setField(ArtistCol::LastName, v); }
    void SetFirstName(const QString &v) { setField(ArtistCol::FirstName, v); }
    void SetNickName(const QString &v) { setField(ArtistCol::NickName, v); }
    void SetBirthDate(const QString &v) { setField(ArtistCol::BirthDate, v); }
    void SetBirthPlace(const QString &v) { setField(ArtistCol::BirthPlace, v); }
    void SetDeathDate(const QString &v) { setField(ArtistCol::DeathDate, v); }
    void SetDeathPlace(const QString &v) { setField(ArtistCol::DeathPlace, v); }
    void SetNationality(const QString &v) { setField(ArtistCol::Nationality, v); }
    void SetCategory(const QString &v) { setField(ArtistCol::Category, v); }
    void SetComments(const QString &v) { setField(ArtistCol::Comments, v); }
    void SetDirector(bool on) { setRoleFlag(ArtistCol::Director, on); }
    void SetActor(bool on) { setRoleFlag(ArtistCol::Actor, on); }
    void SetScreenwriter(bool on) { setRoleFlag(ArtistCol::Screenwriter, on); }
    void SetComposer(bool on) { setRoleFlag(ArtistCol::Composer, on); }
    void SetProducer(bool on) { setRoleFlag(ArtistCol::Producer, on); }
    // Sets the flag of a role code; codes 0 and 2 set nothing.
    void setRole(int code, bool on);
    bool roleFlag(int cell) const;
    void setRoleFlag(int cell, bool on);

    // The names as the panel and the sheet show them: the nickname followed by the names in
    // parentheses when asked, else the display name.
    QString fullName(bool withNickName) const;
    // Composes the display name again (after a change of the name settings).
    void rebuildDisplayName();

    // The first picture is the main one.
    TArtistStringList Pictures;
    TArtistStringList Links;

    // Which values differ among the artists merged for a joint edit: the style and the five roles
    // (by role cell, Director first).
    struct Mixed
    {
        bool Style = false;
        bool Role[5] = {false, false, false, false, false};
        bool &role(int cell) { return Role[cell - ArtistCol::Director]; }
        bool role(int cell) const { return Role[cell - ArtistCol::Director]; }
    } MixedMarks;

    const TConfiguration &settings() const { return *m_settings; }

    // Takes every value of the other artist: cells, lists and styles; the mixed marks are cleared.
    void assign(const TArtist &other);
    // Merges a further artist into this working artist of a joint edit.
    void merge(const TArtist &other);

    QString HintText() const override;

    // No dates, places, nationality, custom field, comments or picture (names, roles and links
    // are not looked at).
    bool isEmptyRecord() const;
    // A birth or death date that is no date becomes the filled empty text.
    void normalizeDates();

    // Mode 0 imposes nothing; mode 1 colours by the state of the picture files; mode 2 colours
    // the artists that no movie of the open database names.
    void computeStateStyle(int highlightMode, bool namedByAMovie);

    // The age shown for the artist at the given day, or nothing (see ageOf).
    std::optional<int> age(const QDate &today) const;
    // The age from a birth date to a death date, or to today when the death date is empty or the
    // replacement text. Partial dates count: a year alone, a month and a year. With checkFormat
    // (the edit dialog), a date that is not a date or a partial date gives no age.
    static std::optional<int> ageOf(const QString &birthDate, const QString &deathDate,
                                    const TConfiguration &settings, const QDate &today, bool checkFormat = false);

private:
    const TConfiguration *m_settings;
};
