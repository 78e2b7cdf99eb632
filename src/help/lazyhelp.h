#pragma once

// The help window built on its first command, once, and kept: start-up does not
// pay for a window it does not show. The help file named before is handed on.

#include <QString>
#include <functional>
#include <utility>

#include "help/helpwindow.h"
#include "shell/lazywindow.h"

class LazyHelp : public HelpEngine {
public:
    explicit LazyHelp(std::function<HelpWindow*()> build = [] { return new HelpWindow; })
        : window_(std::move(build)) {}

    void setHelpFile(const QString& path) override {
        path_ = path;
        if (window_.isBuilt()) window_->setHelpFile(path);
    }
    void contents() override { window().contents(); }
    void search(const QString& keyword) override { window().search(keyword); }
    void helpOnHelp() override { window().helpOnHelp(); }
    void context(int number) override { window().context(number); }

private:
    HelpWindow& window() {
        if (!window_.isBuilt()) window_->setHelpFile(path_);
        return *window_;
    }

    QString path_;
    LazyWindow<HelpWindow> window_;
};
