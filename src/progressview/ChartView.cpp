/*
 * Shows a Chart::Spec in a widget and turns the mouse into hits on it. setChart stores the spec
 * with its tooltip callback and clears the hover. paintEvent draws either the empty text or the
 * chart, and then a ring on the hovered line point. The hover, the tooltip and the double click
 * all go through hitAt, which measures against the same rectangle the chart is drawn in, so the
 * point found is the one drawn under the pointer.
 */
#include "progressview/ChartView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    // Without mouse tracking, move events come only while a button is held, so the hover ring and
    // the tooltip would not follow the pointer.
    setMouseTracking(true);
    setMinimumSize(360, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartView::setChart(const Chart::Spec &spec, PointText pointText)
{
    m_spec = spec;
    m_pointText = std::move(pointText);
    // The old hit's series and index refer to the old spec; kept, they would ring or describe a
    // point of the new chart.
    m_hover = {};
    QToolTip::hideText();
    update();
}

void ChartView::setEmptyText(const QString &text)
{
    m_emptyText = text;
    update();
}

bool ChartView::isEmpty() const
{
    for (const Chart::LineSeries &line : m_spec.lines)
        if (!line.points.isEmpty())
            return false;
    // The chart is empty only when no line has a point and the bars have no x values.
    return m_spec.bars.x.isEmpty();
}

QRectF ChartView::chartRect() const
{
    // Drawing, hitAt, barAt and the ring all use this one rectangle, so their mappings agree.
    return QRectF(rect());
}

QImage ChartView::image() const
{
    // The image is drawn from the spec at the widget's size, so it has no hover ring.
    return Chart::image(m_spec, size());
}

Chart::Hit ChartView::hitAt(QPointF pos) const
{
    if (isEmpty())
        return {};
    return Chart::nearestPoint(m_spec, chartRect(), pos);
}

QString ChartView::pointTextAt(QPointF pos) const
{
    if (!m_pointText || isEmpty())
        return {};
    // A line point wins over a bar under the same position; series -1 tells the callback the index
    // is a bar's.
    if (const Chart::Hit hit = hitAt(pos); hit.found())
        return m_pointText(hit.series, hit.index);
    if (const int bar = Chart::barAt(m_spec, chartRect(), pos); bar >= 0)
        return m_pointText(-1, bar);
    return {};
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isEmpty() && !m_emptyText.isEmpty()) {
        painter.fillRect(rect(), m_spec.background);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        return;
    }
    Chart::draw(painter, chartRect(), m_spec);
    // The hovered point gets a ring, so the tooltip's point is plain to see.
    if (m_hover.found() && m_hover.series < m_spec.lines.size()) {
        const Chart::LineSeries &line = m_spec.lines.at(m_hover.series);
        if (m_hover.index < line.points.size()) {
            const QPointF p = line.points.at(m_hover.index);
            const QPointF at = Chart::layout(m_spec, chartRect()).map(p.x(), p.y(), line.secondAxis);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(line.color, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, 6, 6);
        }
    }
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    const Chart::Hit hit = hitAt(event->position());
    // The widget repaints only when the hit changes, so moving over one point does not redraw.
    if (hit.series != m_hover.series || hit.index != m_hover.index) {
        m_hover = hit;
        update();
    }
    if (const QString text = pointTextAt(event->position()); !text.isEmpty())
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    else
        QToolTip::hideText();
    QWidget::mouseMoveEvent(event);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const Chart::Hit hit = hitAt(event->position());
    if (hit.found())
        emit pointActivated(hit.series, hit.index);
    QWidget::mouseDoubleClickEvent(event);
}

void ChartView::leaveEvent(QEvent *event)
{
    if (m_hover.found()) {
        // Leaving removes the ring; with no hover nothing is repainted.
        m_hover = {};
        update();
    }
    QWidget::leaveEvent(event);
}
