#ifndef TALLYPORT_UPDATE_UPDATEPROMPTS_H
#define TALLYPORT_UPDATE_UPDATEPROMPTS_H

// The update dialog as the web update check sees it. The check's questions and answers are
// message boxes of the MessageService; only the dialog needs a screen of its own.

namespace Update {

class UpdateOffer;

class UpdatePrompts {
public:
    virtual ~UpdatePrompts() = default;

    // Shows the offered update modally: its version and what is new, and on request downloads
    // and starts its setup through the offer.
    virtual void showUpdateDialog(UpdateOffer& offer) = 0;
};

} // namespace Update

#endif
