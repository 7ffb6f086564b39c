#pragma once
// How an engine tells the user something. Many operations of the libraries
// show a message box themselves (a missing criteria file, a database fault)
// and then return a plain failure flag; the engines have no windows, so they
// hand the box to this interface. The program shows it with a real message
// box; tests record what would have been shown.

#include <optional>
#include <string>
#include <vector>

namespace tarvek {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    std::string text;    // UTF-8; "\r" or "\n" break lines
    std::string caption; // empty: the application title
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer show(const Message& message) = 0;
};

// Keeps every message and answers with a fixed answer (or the default one).
// For tests, and for silent runs where nobody can answer.
class RecordingMessageSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        messages.push_back(message);
        return answerWith.value_or(message.defaultAnswer);
    }

    std::vector<Message> messages;
    std::optional<MessageAnswer> answerWith;
};

} // namespace tarvek
