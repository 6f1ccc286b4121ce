#include "ui/route_import/route_import_dialog.h"

#include "app/route_import/route_import_controller.h"
#include "l10n/app_localizations.h"
#include "ui/map/map_view.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

constexpr QSize kDialogSize(1180, 760);
constexpr int kColumnWidth = 380;
constexpr double kRoutePadding = 36;

QDoubleSpinBox *numberBox(QWidget *parent, double minimum, double maximum, double step,
                          const QString &suffix)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setDecimals(1);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false); // one conversion per finished entry, not per digit
    return box;
}

QLabel *wrappedLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

RouteImportDialog::RouteImportDialog(app::RouteImportController &controller, QWidget *parent,
                                     app::TileSourceOptions tiles)
    : QDialog(parent)
    , m_controller(controller)
{
    setModal(true);
    resize(kDialogSize);
    const convert::ConversionOptions &options = controller.options();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(20);

    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    m_file = new QLabel(this);
    QFont fileFont = m_file->font();
    fileFont.setBold(true);
    fileFont.setPointSizeF(fileFont.pointSizeF() * 1.15);
    m_file->setFont(fileFont);
    m_file->setTextFormat(Qt::PlainText);
    m_file->setText(QFileInfo(controller.sourcePath()).fileName());
    m_file->setWordWrap(true);
    column->addWidget(m_file);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_height = numberBox(this, convert::kMinHeight, convert::kMaxHeight, 5, QStringLiteral(" m"));
    m_height->setValue(options.defaultHeight);
    m_speed = numberBox(this, convert::kMinSpeed, convert::kMaxSpeed, 0.5, QStringLiteral(" m/s"));
    m_speed->setValue(options.speed);
    m_maxWaypoints = new QSpinBox(this);
    m_maxWaypoints->setRange(2, 1000);
    m_maxWaypoints->setKeyboardTracking(false);
    m_maxWaypoints->setValue(static_cast<int>(options.maxWaypoints));
    m_tolerance = numberBox(this, 0, 1000, 0.5, QStringLiteral(" m"));
    m_tolerance->setValue(options.toleranceMetres);
    m_heightLabel = new QLabel(this);
    m_speedLabel = new QLabel(this);
    m_maxWaypointsLabel = new QLabel(this);
    m_toleranceLabel = new QLabel(this);
    for (QLabel *label : {m_heightLabel, m_speedLabel, m_maxWaypointsLabel, m_toleranceLabel})
        label->setWordWrap(true);
    form->addRow(m_heightLabel, m_height);
    form->addRow(m_speedLabel, m_speed);
    form->addRow(m_maxWaypointsLabel, m_maxWaypoints);
    form->addRow(m_toleranceLabel, m_tolerance);
    column->addLayout(form);

    m_takeOffGiven = new QCheckBox(this);
    m_takeOff = numberBox(this, -500, 9000, 10, QStringLiteral(" m"));
    m_takeOffGiven->setChecked(options.takeOffAltitude.has_value());
    m_takeOff->setValue(options.takeOffAltitude.value_or(0));
    m_takeOff->setEnabled(m_takeOffGiven->isChecked());
    auto *takeOffRow = new QHBoxLayout;
    takeOffRow->addWidget(m_takeOffGiven, 1);
    takeOffRow->addWidget(m_takeOff);
    column->addLayout(takeOffRow);
    m_takeOffHint = wrappedLabel(this);
    m_takeOffHint->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_takeOffHint);

    column->addSpacing(6);
    m_summary = wrappedLabel(this);
    QFont summaryFont = m_summary->font();
    summaryFont.setBold(true);
    m_summary->setFont(summaryFont);
    column->addWidget(m_summary);
    m_changesTitle = new QLabel(this);
    column->addWidget(m_changesTitle);
    m_notes = wrappedLabel(this);
    m_notes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_notes);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll, 1);

    auto *buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_save = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    auto *left = new QWidget(this);
    left->setLayout(column);
    left->setFixedWidth(kColumnWidth);
    column->setContentsMargins(0, 0, 0, 0);
    row->addWidget(left);

    m_tiles = new app::TileSource(std::move(tiles), this);
    m_map = new MapView(this);
    m_map->setTileSource(m_tiles);
    row->addWidget(m_map, 1);

    for (QDoubleSpinBox *box : {m_height, m_speed, m_tolerance, m_takeOff})
        connect(box, &QDoubleSpinBox::valueChanged, this, &RouteImportDialog::applyOptions);
    connect(m_maxWaypoints, &QSpinBox::valueChanged, this, &RouteImportDialog::applyOptions);
    connect(m_takeOffGiven, &QCheckBox::toggled, this, [this](bool given) {
        m_takeOff->setEnabled(given);
        applyOptions();
    });
    connect(&m_controller, &app::RouteImportController::resultChanged, this,
            &RouteImportDialog::showResult);
    connect(m_map, &MapView::mapReady, this, &RouteImportDialog::frameRoute);
    retranslate();
    showResult();
}

RouteImportDialog::~RouteImportDialog() = default;

void RouteImportDialog::applyOptions()
{
    convert::ConversionOptions options = m_controller.options();
    options.defaultHeight = m_height->value();
    options.speed = m_speed->value();
    options.maxWaypoints = static_cast<std::size_t>(m_maxWaypoints->value());
    options.toleranceMetres = m_tolerance->value();
    options.takeOffAltitude =
        m_takeOffGiven->isChecked() ? std::optional<double>(m_takeOff->value()) : std::nullopt;
    m_controller.setOptions(options);
}

void RouteImportDialog::showResult()
{
    const QString failure = m_controller.failureText();
    m_save->setEnabled(m_controller.hasResult() && !m_controller.isConverting() &&
                       failure.isEmpty());
    if (!failure.isEmpty()) {
        m_summary->setText(failure);
        m_notes->clear();
    } else {
        m_summary->setText(m_controller.summaryText());
        const QStringList notes = m_controller.noteTexts();
        if (notes.isEmpty() && m_controller.hasResult()) {
            m_notes->setText(l10n::tr(QStringLiteral("importRouteNoChanges")));
        } else {
            QStringList lines;
            for (const QString &note : notes)
                lines << QStringLiteral("• ") + note;
            m_notes->setText(lines.join(QLatin1Char('\n')));
        }
    }
    m_changesTitle->setVisible(failure.isEmpty() && m_controller.hasResult());
    const std::optional<PreparedMissionMap> &map = m_controller.map();
    if (!map || m_controller.isConverting())
        return;
    m_map->setRoute(map->content.route);
    m_map->setMarkers(map->markers);
    if (!m_framedOnce)
        frameRoute();
    m_map->update();
}

// Frames the route once, when both the route and the map's size are known: later changes of
// the options keep the view the pilot may have moved.
void RouteImportDialog::frameRoute()
{
    const std::optional<PreparedMissionMap> &map = m_controller.map();
    if (!map || !m_map->isReady() || m_framedOnce)
        return;
    m_framedOnce = true;
    const QMarginsF room =
        map->labelRoom + QMarginsF(kRoutePadding, kRoutePadding, kRoutePadding, kRoutePadding);
    m_map->fitBounds(map->content.frame, room);
}

void RouteImportDialog::retranslate()
{
    using l10n::tr;
    setWindowTitle(tr(QStringLiteral("importRouteTitle")));
    m_heightLabel->setText(tr(QStringLiteral("importRouteHeight")));
    m_speedLabel->setText(tr(QStringLiteral("importRouteSpeed")));
    m_maxWaypointsLabel->setText(tr(QStringLiteral("importRouteMaxWaypoints")));
    m_toleranceLabel->setText(tr(QStringLiteral("importRouteTolerance")));
    m_takeOffGiven->setText(tr(QStringLiteral("importRouteTakeOffGiven")));
    m_takeOffHint->setText(tr(QStringLiteral("importRouteTakeOffHint")));
    m_changesTitle->setText(tr(QStringLiteral("importRouteChanges")));
    m_save->setText(tr(QStringLiteral("importRouteSave")));
    m_cancel->setText(tr(QStringLiteral("cancel")));
    // Named for assistive tools in the language on screen.
    m_height->setAccessibleName(m_heightLabel->text());
    m_speed->setAccessibleName(m_speedLabel->text());
    m_maxWaypoints->setAccessibleName(m_maxWaypointsLabel->text());
    m_tolerance->setAccessibleName(m_toleranceLabel->text());
    m_takeOff->setAccessibleName(m_takeOffGiven->text());
    m_map->setAccessibleName(tr(QStringLiteral("missionMap")));
    showResult();
}

void RouteImportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void RouteImportDialog::done(int result)
{
    // No tile fetching once the dialog is closed.
    m_map->setTileSource(nullptr);
    delete m_tiles;
    m_tiles = nullptr;
    QDialog::done(result);
}

} // namespace velto::ui
