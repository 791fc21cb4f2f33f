#pragma once

#include <QMainWindow>

#include <functional>

namespace shell {

/// The application frame: menu bar and the editor as central widget. Closing it from outside ends the
/// program at once (without the farewell notice). Before any end of the run the editor's pending edits are
/// stored; the run is marked ended only once they are, or once the person chose to quit without them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    /// Stores what the editor holds; true when it is stored. May throw store::StoreError.
    using PendingStore = std::function<bool()>;
    void setPendingStore(PendingStore store) { m_store = std::move(store); }
    /// What File > Print Preview (Ctrl+P) does: the editor previews the newsletter for printing.
    void setPrintPreview(std::function<void()> preview) { m_preview = std::move(preview); }
    void printPreview()
    {
        if (m_preview)
            m_preview();
    }

    /// How an end of the run treats a store that fails.
    enum class OnFailure {
        Ask, ///< the person chooses: quit without storing, or go back to the newsletter
        Quit ///< the end cannot wait (a signal from the system): the failure is logged and the run ends
    };

    /// Stores the pending edits and marks the run ended (emitting endingRun() the first time only).
    /// False when storing failed and the person chose to go back: the run goes on.
    bool announceEnd(OnFailure onFailure = OnFailure::Ask);
    /// The desktop session is ending: stores without ending the run (the log-off may still be cancelled).
    /// Only when storing failed is mayAsk() called (it asks the session manager for leave to talk to the
    /// person); false when the person, asked, chose to go back.
    bool storeForSessionEnd(const std::function<bool()> &mayAsk)
    {
        return storePending([&mayAsk] { return mayAsk() ? OnFailure::Ask : OnFailure::Quit; });
    }
    bool hasEnded() const { return m_ended; }
    bool closedFromOutside() const { return m_outside; }
    /// The run ends from outside the program's menu (close box, signal, end of the desktop session).
    void markOutside() { m_outside = true; }

    /// Size and place for a screen: what the person last gave the window when it still fits the
    /// screen's available area, otherwise as much of 1280×800 as fits, centred.
    static QRect placement(const QRect &available, const QRect &remembered);
    /// From the settings, within the current screen; on Wayland, where the compositor places windows,
    /// the size only.
    void restorePlacement();
    /// False on Wayland: the compositor places windows and never tells the program where.
    static bool placesItsOwnWindows();
    void savePlacement() const;

signals:
    /// Emitted once, after the pending edits were stored (or given up), before the run ends.
    void endingRun();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool storePending(OnFailure onFailure);
    bool storePending(const std::function<OnFailure()> &onFailure);

    PendingStore m_store;
    std::function<void()> m_preview;
    bool m_ended = false;
    bool m_outside = false;
};

} // namespace shell
