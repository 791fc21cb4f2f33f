#pragma once

// A record window without a screen: a data view of its own and a count of redraws.

#include "DataView.h"
#include "RecordForm.h"

class TestForm : public classlib::RecordForm
{
public:
    explicit TestForm(const QString &dataFolder)
        : m_view(dataFolder)
    {
    }
    store::DataView &dataView() override { return m_view; }
    void redraw() override { ++redraws; }
    void refocus() override { ++refocused; }
    int redraws = 0;
    int refocused = 0;

private:
    store::DataView m_view;
};
