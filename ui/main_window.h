#pragma once

#include <QMainWindow>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/finished_run.h"
#include "ui/main_window_dialogs.h"
#include "ui/user_message.h"
#include "weather_db/installed_database.h"

class QAction;
class QLabel;
class QMenu;

namespace weathergen {

class CampaignActions;
class WeatherWindow;

/// The program's window: the form frmWeather unchanged in the middle, the menu bar above it and
/// the status line below. It keeps the last run that gave a report for saving, printing and
/// copying.
class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(MessageSink messages = MessageBoxSink(),
                      MainWindowDialogs dialogs = DesktopDialogs(), QWidget* parent = nullptr);
  ~MainWindow() override;

  /// The form's start-up over "VRD_Wthr.mdb" in `app_dir`, or `installed_database` when that
  /// folder holds none; false when it failed.
  bool Load(const std::string& app_dir,
            const std::filesystem::path& installed_database = InstalledDatabaseOfThisProgram());

  /// The form in the middle of the window.
  WeatherWindow& form() { return *form_; }

 private:
  // One function per menu, so a further menu is one more function and one more call.
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildRunMenu();
  void BuildHelpMenu();
  QAction* AddAction(QMenu* menu, const char* name, const QString& text, const QString& tip);
  // An action that works on the last report: disabled until there is one.
  QAction* AddReportAction(QMenu* menu, const char* name, const QString& text, const QString& tip);

  void TakeRun(FinishedRun run);
  QString ReportBoxText() const;
  void SaveReportAs();
  void ExportPdf();
  void PrintReport();
  void CopyReport();
  void CopyCommandLine();
  void GenerateWithAskedSeed();
  void ShowAbout();
  // The status line's notice after a file was saved, or a message saying why it was not.
  void TellSaved(const QString& path, const std::optional<QString>& error);
  std::optional<ChosenFile> ChooseFile(const QString& caption, const QStringList& file_types);
  // The Campaign menu, its recent list, and the status line's campaign label.
  void BuildCampaignMenu();
  void FillRecentCampaigns(QMenu* menu);
  void ShowCampaign(const QString& file);
  void TakeStoredRun(std::int64_t number, FinishedRun run);

  MessageSink messages_;
  MainWindowDialogs dialogs_;
  WeatherWindow* form_ = nullptr;
  QLabel* run_status_ = nullptr;
  std::vector<QAction*> report_actions_;
  std::optional<FinishedRun> last_report_;
  CampaignActions* campaign_ = nullptr;
  QLabel* campaign_status_ = nullptr;
  std::vector<QAction*> campaign_actions_;  // enabled while a campaign is open
};

}  // namespace weathergen
