#pragma once
// vidorama-cli remind: the overdue reminders of a movie database sent as the window's command
// "Envoyer les courriels de relance" sends them, for timers and cron jobs; --dry-run prints them.
#include <QStringList>

class TConfiguration;

namespace TRemindCli {
// Exit statuses: every message went (or nothing was due), some did not (each named), and the
// call or the settings refused.
enum Status { AllSent = 0, UsageOrConfiguration = 2, SomeFailed = 3 };

// words: the command line from "remind" on (without --settings). settingsGiven: the settings were
// read from --settings; otherwise the program's own settings file is read.
int run(const QStringList &words, TConfiguration &settings, bool settingsGiven);
} // namespace TRemindCli
