#include "platform/WindowWidget.h"

#include "platform/DragItem.h"
#include "platform/EventTracking.h"
#include "platform/FileType.h"
#include "platform/Graphics.h"
#include "platform/NSWindowMBS.h"
#include "platform/PaintedShape.h"
#include "platform/Window.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QPainter>
#include <QSysInfo>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <string>

namespace platform {

namespace {

// The dark tint of a heads-up-display panel, under what the window paints.
const QColor kHUDTint(0, 0, 0, 160);

// Whether a file URL's host is this machine: none, "localhost" or its own name.
bool NamesThisMachine(const QUrl& url) {
    const QString host = url.host();
    return host.isEmpty() || host == QLatin1String("localhost") ||
           host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// The absolute local path that a dragged URL names, with exactly the bytes it
// percent-encodes (toLocalFile() would decode them as UTF-8 and lose those
// that are not); none for anything else. A drag comes from any program: a
// relative path, another machine's file or a name cut at a NUL byte must not
// reach the tool as some other local file.
std::optional<std::string> LocalPath(const QUrl& url) {
    if (!url.isLocalFile() || !NamesThisMachine(url))
        return std::nullopt;
    const QByteArray path =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!path.startsWith('/') || path.contains('\0'))
        return std::nullopt;
    return path.toStdString();
}

// Each dragged URL as its local file or folder; nil where it names none.
std::vector<FolderItem> DraggedItems(const QMimeData* data) {
    std::vector<FolderItem> items;
    if (!data)
        return items;
    for (const QUrl& url : data->urls()) {
        if (const std::optional<std::string> path = LocalPath(url))
            items.emplace_back(*path);
        else
            items.emplace_back();
    }
    return items;
}

int ActionCode(Qt::DropAction action) {
    switch (action) {
    case Qt::CopyAction:
        return 1;
    case Qt::MoveAction:
        return 2;
    case Qt::LinkAction:
        return 3;
    default:
        return 0;
    }
}

} // namespace

WindowWidget::WindowWidget(Window& window) : m_window(window) {}

WindowWidget::~WindowWidget() = default;

void WindowWidget::ShapeToPaints() {
    if (!m_paintedShape)
        m_paintedShape = std::make_unique<PaintedShape>(*this);
}

std::unique_ptr<DragItem> WindowWidget::AcceptedDrag(const QMimeData* data) const {
    std::vector<FolderItem> items = DraggedItems(data);
    const bool accepted = std::ranges::any_of(items, [this](const FolderItem& item) {
        return item && FileTypeRegistry::Accepts(m_window.m_acceptedFileTypes, item);
    });
    if (!accepted)
        return nullptr;
    return std::make_unique<DragItem>(std::move(items));
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The window decides through CancelClose; Qt must not close it behind its back.
    event->ignore();
    if (!m_window.IsClosed())
        m_window.Close();
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_window.FollowResize(width(), height());
}

void WindowWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_window.m_styleMask & NSWindowMBS::kHUD)
        painter.fillRect(rect(), kHUDTint);
    Graphics g(painter, width(), height());
    m_window.RaisePaint(g);
    if (m_paintedShape)
        m_paintedShape->Painted();
}

// Cut before the window system first shows the window, so the uncut square
// never flashes.
void WindowWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_paintedShape)
        m_paintedShape->Follow();
}

// The window the user turns to comes in front of the application's others.
void WindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_window.ComeToFront();
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    EventTracking::SetCurrentEvent(*event);
    Window::HandlerScope scope(m_window);
    const QPoint at = event->position().toPoint();
    m_window.Event_MouseDown(at.x(), at.y());
}

void WindowWidget::enterEvent(QEnterEvent*) {
    Window::HandlerScope scope(m_window);
    m_window.Event_MouseEnter();
}

void WindowWidget::leaveEvent(QEvent*) {
    Window::HandlerScope scope(m_window);
    m_window.Event_MouseExit();
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* event) {
    m_drag.reset();
    std::unique_ptr<DragItem> drag = AcceptedDrag(event->mimeData());
    if (!drag) {
        event->ignore();
        return;
    }
    Window::HandlerScope scope(m_window);
    const int action = ActionCode(event->proposedAction());
    if (m_window.Event_DragEnter(*drag, action)) {
        event->ignore();
        return;
    }
    m_drag = std::move(drag);
    m_dragAction = action;
    event->acceptProposedAction();
}

void WindowWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (m_drag)
        event->acceptProposedAction();
    else
        event->ignore();
}

void WindowWidget::dragLeaveEvent(QDragLeaveEvent*) {
    const std::unique_ptr<DragItem> drag = std::move(m_drag);
    if (!drag)
        return;
    Window::HandlerScope scope(m_window);
    m_window.Event_DragExit(*drag, m_dragAction);
}

void WindowWidget::dropEvent(QDropEvent* event) {
    m_drag.reset();
    std::unique_ptr<DragItem> drop = AcceptedDrag(event->mimeData());
    if (!drop) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Window::HandlerScope scope(m_window);
    m_window.Event_DropObject(*drop, ActionCode(event->proposedAction()));
}

} // namespace platform
