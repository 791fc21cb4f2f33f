#pragma once

namespace classlib {

/// Counts the open windows that asked for the application's toolbar: the first one brings it, the
/// last one takes it away.
class ToolbarCounter
{
public:
    /// Counts one more window; true when it is the first, so the toolbar is to be made now.
    bool add() { return ++m_count == 1; }
    /// Counts one window fewer; true when it was the last, so the toolbar is to be released now. A
    /// window that never counted does not take the count below zero.
    bool remove()
    {
        if (m_count == 0)
            return false;
        return --m_count == 0;
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace classlib
