#include "ui/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTextDocument>
#include <algorithm>
#include <variant>

#include "export/report_csv.h"
#include "export/report_json.h"
#include "ui/campaign_actions.h"
#include "ui/report_document.h"
#include "ui/report_file_types.h"
#include "ui/run_command_line.h"
#include "ui/run_status.h"
#include "ui/saved_file.h"
#include "ui/weather_window.h"
#include "weather_db/version.h"

namespace weathergen {
namespace {

// How long "Saved ..." shows over the run's status, in milliseconds.
constexpr int kSavedNoticeTime = 5000;

// Help > About: the program, its version and licence, and the database it reads.
QString AboutText(const std::string& database) {
  return QStringLiteral(
             "%1\nVersion %2\n\nWeather, day by day, for fantasy role-playing campaigns.\n"
             "MIT licence.\n\nDatabase: %3")
      .arg(QString::fromUtf8(kWindowCaption), QString::fromUtf8(kProgramVersion),
           QString::fromStdString(database));
}

// A name chosen without a suffix takes the one of its file type.
QString WithSuffix(const QString& path, const char* suffix) {
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1Char('.') + QLatin1String(suffix);
}

}  // namespace

MainWindow::MainWindow(MessageSink messages, MainWindowDialogs dialogs, QWidget* parent)
    : QMainWindow(parent), messages_(messages), dialogs_(std::move(dialogs)) {
  form_ = new WeatherWindow(std::move(messages));
  // The form was made a window of its own; as the central widget it keeps its hints, and the
  // main window takes them over: fixed size, no maximize button.
  setWindowFlags(Qt::Window | (form_->windowFlags() & ~Qt::WindowType_Mask));
  setCentralWidget(form_);
  setWindowTitle(form_->windowTitle());
  setWindowIcon(form_->windowIcon());
  form_->SetRunObserver([this](FinishedRun run) { TakeRun(std::move(run)); });

  BuildFileMenu();
  BuildEditMenu();
  BuildRunMenu();
  BuildCampaignMenu();
  BuildHelpMenu();

  run_status_ = new QLabel(this);
  run_status_->setObjectName("run_status");
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(run_status_, 1);
  // The form's fixed size plus the menu bar and the status line: the window cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

bool MainWindow::Load(const std::string& app_dir, const std::filesystem::path& installed_database) {
  return form_->Load(app_dir, installed_database);
}

QAction* MainWindow::AddAction(QMenu* menu, const char* name, const QString& text,
                               const QString& tip) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setStatusTip(tip);
  menu->addAction(action);
  return action;
}

QAction* MainWindow::AddReportAction(QMenu* menu, const char* name, const QString& text,
                                     const QString& tip) {
  QAction* action = AddAction(menu, name, text, tip);
  action->setEnabled(false);
  report_actions_.push_back(action);
  return action;
}

void MainWindow::BuildFileMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&File"));
  menu->setObjectName("menu_file");
  QAction* save = AddReportAction(menu, "action_save_as", QStringLiteral("Save Report &As..."),
                                  QStringLiteral("Saves the report as text, JSON or CSV"));
  save->setShortcut(QKeySequence::SaveAs);
  connect(save, &QAction::triggered, this, &MainWindow::SaveReportAs);
  QAction* pdf = AddReportAction(menu, "action_export_pdf", QStringLiteral("&Export PDF..."),
                                 QStringLiteral("Writes the report with its inputs to a PDF file"));
  connect(pdf, &QAction::triggered, this, &MainWindow::ExportPdf);
  QAction* print = AddReportAction(menu, "action_print", QStringLiteral("&Print..."),
                                   QStringLiteral("Prints the report with its inputs"));
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, &MainWindow::PrintReport);
  menu->addSeparator();
  QAction* quit = AddAction(menu, "action_quit", QStringLiteral("&Quit"),
                            QStringLiteral("Closes the window and ends the program"));
  // Ctrl+Q on every platform, also where the platform names no key for quitting.
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::BuildEditMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Edit"));
  menu->setObjectName("menu_edit");
  // No Ctrl+C: in the text boxes it copies their selection, and should do nothing else.
  QAction* copy = AddReportAction(menu, "action_copy_report", QStringLiteral("&Copy Report"),
                                  QStringLiteral("Copies the whole report to the clipboard"));
  connect(copy, &QAction::triggered, this, &MainWindow::CopyReport);
  QAction* command = AddReportAction(
      menu, "action_copy_command_line", QStringLiteral("Copy As Command &Line"),
      QStringLiteral("Copies a weathergen-cli command with this run's inputs and seed. Each run "
                     "carries the weather on into the next, so the command gives the same report "
                     "only for the first run after start-up."));
  connect(command, &QAction::triggered, this, &MainWindow::CopyCommandLine);
}

void MainWindow::BuildRunMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Run"));
  menu->setObjectName("menu_run");
  // The key is the form's own: the menu only names it.
  QAction* generate = AddAction(menu, "action_generate", QStringLiteral("&Generate\tF5"),
                                QStringLiteral("Generates the weather, as \"Generate!\" does"));
  connect(generate, &QAction::triggered, form_, &WeatherWindow::GenerateWeather);
  QAction* seeded =
      AddAction(menu, "action_generate_with_seed", QStringLiteral("Generate With &Seed..."),
                QStringLiteral("Generates the weather from a seed you give, 0 to 4294967295"));
  connect(seeded, &QAction::triggered, this, &MainWindow::GenerateWithAskedSeed);
}

void MainWindow::BuildHelpMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Help"));
  menu->setObjectName("menu_help");
  QAction* about = AddAction(
      menu, "action_about", QStringLiteral("&About"),
      QStringLiteral("Shows the program's version and licence and the database it reads"));
  about->setMenuRole(QAction::AboutRole);
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::TakeRun(FinishedRun run) {
  run_status_->setText(RunStatusText(run));
  if (!std::holds_alternative<Report>(run.outcome)) return;
  last_report_ = std::move(run);
  for (QAction* action : report_actions_) action->setEnabled(true);
}

QString MainWindow::ReportBoxText() const {
  return form_->findChild<QPlainTextEdit*>(QStringLiteral("ef_weather"))->toPlainText();
}

std::optional<ChosenFile> MainWindow::ChooseFile(const QString& caption,
                                                 const QStringList& file_types) {
  std::optional<ChosenFile> chosen = dialogs_.choose_save_file(this, caption, file_types);
  if (chosen) chosen->file_type = std::clamp(chosen->file_type, 0, int(file_types.size()) - 1);
  return chosen;
}

void MainWindow::TellSaved(const QString& path, const std::optional<QString>& error) {
  if (error) {
    messages_(this, UserMessage{UserMessage::Kind::kError,
                                QStringLiteral("Cannot write %1: %2").arg(path, *error),
                                {}});
    return;
  }
  statusBar()->showMessage(QStringLiteral("Saved %1").arg(path), kSavedNoticeTime);
}

void MainWindow::SaveReportAs() {
  const std::span<const ReportFileType> types = ReportFileTypes();
  QStringList filters;
  for (const ReportFileType& type : types) filters << QString::fromUtf8(type.name_filter);
  const std::optional<ChosenFile> chosen = ChooseFile(QStringLiteral("Save Report As"), filters);
  if (!chosen) return;
  const ReportFileType& type = types[static_cast<std::size_t>(chosen->file_type)];
  const QString path = WithSuffix(chosen->path, type.suffix);

  const Report& report = std::get<Report>(last_report_->outcome);
  QByteArray bytes;
  switch (type.format) {
    case ReportFormat::kText:
      // The box's own text: the user may have written notes into it.
      bytes = TextWithLineEnds(ReportBoxText(), type.line_end);
      break;
    case ReportFormat::kJson:
      bytes = QByteArray::fromStdString(ReportJson(DescribeRun(*last_report_), report));
      break;
    case ReportFormat::kCsv:
      bytes = QByteArray::fromStdString(ReportCsv(report));
      break;
  }
  TellSaved(path, SaveFile(path, bytes));
}

void MainWindow::ExportPdf() {
  const std::optional<ChosenFile> chosen =
      ChooseFile(QStringLiteral("Export PDF"), {QStringLiteral("PDF (*.pdf)")});
  if (!chosen) return;
  const QString path = WithSuffix(chosen->path, "pdf");
  const std::unique_ptr<QTextDocument> document =
      ReportDocument(RunHeaderLines(*last_report_), ReportBoxText());
  TellSaved(path, SaveFile(path, [&document](QIODevice& device) {
              QPdfWriter writer(&device);
              writer.setTitle(QString::fromUtf8(kWindowCaption));
              document->print(&writer);
              return true;
            }));
}

void MainWindow::PrintReport() {
  QPrinter printer;
  if (!dialogs_.set_up_printer(this, printer)) return;
  const std::unique_ptr<QTextDocument> document =
      ReportDocument(RunHeaderLines(*last_report_), ReportBoxText());
  document->print(&printer);
}

void MainWindow::CopyReport() { QGuiApplication::clipboard()->setText(ReportBoxText()); }

void MainWindow::CopyCommandLine() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(RunCommandLine(DescribeRun(*last_report_))));
}

void MainWindow::GenerateWithAskedSeed() {
  const std::uint32_t suggested = last_report_ ? last_report_->seed : 0;
  if (const std::optional<std::uint32_t> seed = dialogs_.ask_seed(this, suggested)) {
    form_->GenerateWithSeed(*seed);
  }
}

void MainWindow::ShowAbout() {
  messages_(this, UserMessage{UserMessage::Kind::kNotice, AboutText(form_->database_path()), {}});
}

void MainWindow::BuildCampaignMenu() {
  auto* settings = new QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                 QStringLiteral("weathergen"), QStringLiteral("weathergen"), this);
  campaign_ = new CampaignActions(*form_, *settings, dialogs_.campaign, messages_, this);
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Campaign"));
  menu->setObjectName("menu_campaign");
  QAction* create = AddAction(menu, "action_new_campaign", QStringLiteral("&New Campaign..."),
                              QStringLiteral("Starts a campaign journal: every run from now on "
                                             "is kept in it and carries on the weather"));
  connect(create, &QAction::triggered, campaign_, &CampaignActions::NewCampaign);
  QAction* open = AddAction(menu, "action_open_campaign", QStringLiteral("&Open Campaign..."),
                            QStringLiteral("Carries on a campaign from its last run's inputs "
                                           "and weather"));
  connect(open, &QAction::triggered, campaign_, &CampaignActions::OpenCampaign);
  QMenu* recent = menu->addMenu(QStringLiteral("Open &Recent"));
  recent->setObjectName("menu_recent_campaigns");
  FillRecentCampaigns(recent);
  connect(campaign_, &CampaignActions::recentCampaignsChanged, this,
          [this, recent] { FillRecentCampaigns(recent); });
  QAction* history = AddAction(menu, "action_campaign_history", QStringLiteral("&History..."),
                               QStringLiteral("Lists the campaign's runs and shows one again"));
  connect(history, &QAction::triggered, campaign_, &CampaignActions::ShowHistory);
  menu->addSeparator();
  QAction* close = AddAction(menu, "action_close_campaign", QStringLiteral("&Close Campaign"),
                             QStringLiteral("Runs from now on are kept in no campaign"));
  connect(close, &QAction::triggered, campaign_, &CampaignActions::CloseCampaign);
  campaign_actions_ = {history, close};

  campaign_status_ = new QLabel(this);
  campaign_status_->setObjectName("campaign_status");
  statusBar()->addPermanentWidget(campaign_status_);
  connect(campaign_, &CampaignActions::campaignChanged, this, &MainWindow::ShowCampaign);
  campaign_->SetStoredRunObserver(
      [this](std::int64_t number, FinishedRun run) { TakeStoredRun(number, std::move(run)); });
  ShowCampaign(QString());
}

void MainWindow::FillRecentCampaigns(QMenu* menu) {
  // Picking an entry changes the list: the entry whose signal is running goes only later.
  for (QAction* old : menu->actions()) {
    menu->removeAction(old);
    old->deleteLater();
  }
  int index = 0;
  for (const QString& file : campaign_->RecentCampaigns()) {
    QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(++index).arg(file));
    action->setObjectName(QStringLiteral("action_recent_campaign_%1").arg(index));
    action->setData(file);
    connect(action, &QAction::triggered, campaign_,
            [this, file] { campaign_->OpenCampaignFile(file); });
  }
  menu->menuAction()->setEnabled(index > 0);
}

void MainWindow::ShowCampaign(const QString& file) {
  campaign_status_->setText(
      file.isEmpty() ? QString() : QStringLiteral("Campaign: %1").arg(QFileInfo(file).fileName()));
  campaign_status_->setToolTip(file);
  campaign_status_->setVisible(!file.isEmpty());
  for (QAction* action : campaign_actions_) action->setEnabled(!file.isEmpty());
}

// A run shown again is the last report as far as saving, printing and copying go.
void MainWindow::TakeStoredRun(std::int64_t number, FinishedRun run) {
  run_status_->setText(
      QStringLiteral("Run %1 of the campaign shown again (seed %2)").arg(number).arg(run.seed));
  if (!std::holds_alternative<Report>(run.outcome)) return;
  last_report_ = std::move(run);
  for (QAction* action : report_actions_) action->setEnabled(true);
}

}  // namespace weathergen
