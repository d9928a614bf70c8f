namespace Platform {}
